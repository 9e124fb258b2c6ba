/*
 * Converts between label lines and the bytes of a label file, and builds the sorted name list for
 * the directory file. DirectoryEntries orders names with NameBefore and puts an empty entry in
 * front; DirectoryFileLines puts the count ahead of the entries it is given. Nothing is shared
 * between calls.
 */
#include "labelfile/label_format.h"

#include <algorithm>

namespace pronset {

bool IsForbiddenNameChar(char c) { return ForbiddenNameChars.find(c) != std::string_view::npos; }

bool HasForbiddenNameChar(const std::string& name) {
  return std::any_of(name.begin(), name.end(), IsForbiddenNameChar);
}

int CountForbiddenNameChars(const std::string& name) {
  return static_cast<int>(std::count_if(name.begin(), name.end(), IsForbiddenNameChar));
}

std::string LabelFileBytes(std::span<const std::string, kLabelLines> lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    // Such a line is read back as one blank, not as empty.
    bytes += line.empty() ? " " : line;
    bytes += "\r\n";
  }
  return bytes;
}

std::vector<std::string> ReadLabelFileLines(host::TextReader& in, std::size_t most) {
  std::vector<std::string> lines;
  while (lines.size() < most && !in.AtEnd()) lines.push_back(in.ReadLine(kFileLineKept));
  return lines;
}

bool NameBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

std::vector<std::string> DirectoryEntries(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(), NameBefore);
  // Cut after sorting and before the empty entry goes in: 1000 names leave 899, so 900 entries are
  // returned.
  if (names.size() > static_cast<std::size_t>(kMostLabelFiles)) names.resize(kMostLabelFiles);
  names.insert(names.begin(), std::string());
  return names;
}

std::vector<std::string> DirectoryFileLines(std::span<const std::string> entries) {
  // An empty span still gives one line, "0".
  std::vector<std::string> lines{std::to_string(entries.size())};
  lines.insert(lines.end(), entries.begin(), entries.end());
  return lines;
}

}  // namespace pronset
