#pragma once
// Putting a finished file in place under a name that must not be taken:
// unlike rename(2), it never replaces a file that is already there, even
// one that appeared a moment before.
#include <string>

namespace host {

// Renames `from` to `to`, both relative to the directory `directoryFd`,
// when no entry named `to` exists; 0 when done, else the error number
// (EEXIST when the name is taken). Uses renameat2 with RENAME_NOREPLACE, or
// a hard link and an unlink where the file system lacks it.
int RenameNoReplace(int directoryFd, const std::string& from, const std::string& to);

}  // namespace host
