#pragma once
// The cause of a failed file operation in a few words, for "could not be
// written: CAUSE".
#include <string>

namespace pronset::csv {

// "permission denied", "no space left", "read-only file system", "a
// symbolic link"; else the system's own words, in small letters.
std::string CauseOf(int error);

}  // namespace pronset::csv
