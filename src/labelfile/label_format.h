#pragma once
// The label files and the directory file "LABEL.DAT" as bytes and names:
// what the label program writes and reads, shared with its companions.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/text_reader.h"

namespace pronset {

constexpr std::size_t kLabelLines = 5;     // lines a label file holds as written
constexpr std::size_t kFileLineKept = 31;  // characters of a file line a slot keeps
constexpr std::size_t kLongestBaseName = 8;
constexpr std::size_t kLongestListedName = 12;  // a name with its extension
constexpr int kMostLabelFiles = 899;            // the directory's entries, the empty one aside
constexpr int kMostCopies = 200;                // copies of each label a print job makes

inline constexpr const char* kLabelExtension = ".LAB";
inline constexpr const char* kLabelPattern = "*.LAB";
inline constexpr const char* kDirectoryFile = "LABEL.DAT";

// The characters DOS does not allow in a typed file name, in the order of their message.
inline constexpr std::string_view ForbiddenNameChars = ".:\\\"<>,+=/;?";

bool IsForbiddenNameChar(char c);
bool HasForbiddenNameChar(const std::string& name);
int CountForbiddenNameChars(const std::string& name);

// The bytes of a label file: each line followed by CR LF, an empty line
// written as a single blank.
std::string LabelFileBytes(std::span<const std::string, kLabelLines> lines);

// The lines of a label file by the reading rules, at most `most` of them,
// each cut to the characters a slot keeps. An empty line stays empty.
std::vector<std::string> ReadLabelFileLines(host::TextReader& in, std::size_t most);

// The order of the directory: plain byte order of the whole name, bytes
// compared as unsigned values, a beginning before the longer name.
bool NameBefore(const std::string& a, const std::string& b);

// The entries a scan gives for the names found: the empty entry, then the
// names in byte order (equal names in arrival order), no more than the
// directory holds: the smallest names are kept.
std::vector<std::string> DirectoryEntries(std::vector<std::string> names);

// The lines of "LABEL.DAT" for the entries from entry 1: the count, then
// one entry per line. Each is written followed by CR LF.
std::vector<std::string> DirectoryFileLines(std::span<const std::string> entries);

}  // namespace pronset
