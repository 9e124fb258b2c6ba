#pragma once
// The label directory as a value: the names in byte order.
#include <array>
#include <span>
#include <string>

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

}  // namespace pronset
