/*
 * Gives views into the record's own Names array, so the record must outlive them.
 */
#include "model/directory.h"

#include <algorithm>

namespace pronset {

std::span<const std::string> DirectoryLabels(const LabelDirectoryRecord& directory) {
  // A Count of 0 becomes 1, so the length is 0 and not negative.
  const int count = std::clamp(directory.Count, 1, kDirectoryEntries);
  return std::span<const std::string>(directory.Names).subspan(2, static_cast<std::size_t>(count - 1));
}

std::span<const std::string> ListedEntries(const LabelDirectoryRecord& directory) {
  const int count = std::clamp(directory.Count, 0, kDirectoryEntries);
  return std::span<const std::string>(directory.Names).subspan(1, static_cast<std::size_t>(count));
}

}  // namespace pronset
