#pragma once
// The label directory as a value: the names in byte order, kept in
// "LABEL.DAT".
#include <array>
#include <functional>
#include <span>
#include <string>

#include "host/dos_files.h"

namespace pronset {

// The label directory: entry 1 is always empty; names follow in byte order.
constexpr int kDirectoryEntries = 900;  // the empty entry and 899 label files
struct LabelDirectoryRecord {
  std::string NamePrefix;
  int Count = 0;
  std::array<std::string, kDirectoryEntries + 1> Names{};  // entries 1 to 900; 0 is unused
};

// The label files of the directory: entries 2 to Count.
std::span<const std::string> DirectoryLabels(const LabelDirectoryRecord& directory);

// The entries a printed list holds: entry 1 (the empty one) to Count.
std::span<const std::string> ListedEntries(const LabelDirectoryRecord& directory);

// A name of a label file: a DOS name whose extension is exactly LAB. No
// other file is ever listed, loaded, saved over or deleted as a label.
bool IsLabelFileName(const std::string& name);

// The directory search: the first name matching a DOS wildcard pattern,
// then the next ones, cut to the longest listed name; the empty text when
// there is none left.
std::string FindFirstName(host::DosFiles& files, const std::string& pattern);
std::string FindNextName(host::DosFiles& files);

// Rebuilds the directory from the label files matching `pattern`, in byte
// order. `beforeNext` is called with the count so far before each search
// for the next name, for the screen to show the scan's progress.
void ScanDirectory(host::DosFiles& files, const std::string& pattern, LabelDirectoryRecord& directory,
                   const std::function<void(int count)>& beforeNext);

// Puts a name into the directory before the first entry that is greater in
// byte order. When the table is full the greatest entry gives way, so the
// table keeps the smallest names and nothing is written past it.
void InsertName(LabelDirectoryRecord& directory, const std::string& name);

// Reads "LABEL.DAT" back. A file that cannot be opened leaves the directory
// as it is. Otherwise the count is kept within 1 to 900 (a line that is not
// a number counts as 1) and lowered to the entries the file holds.
void ReadDirectoryFile(host::DosFiles& files, LabelDirectoryRecord& directory);

}  // namespace pronset
