/*
 * Makes an ordered range in capitals from two bounds and selects the names inside it.
 */
#include "labelfile/name_range.h"

#include <utility>

#include "host/cp437.h"

namespace pronset {

NameRange OrderedNameRange(std::string first, std::string last) {
  if (last.empty() || last == " ") last = first;
  NameRange range{host::PcCapitals(std::move(first)), host::PcCapitals(std::move(last))};
  if (range.last < range.first) std::swap(range.first, range.last);
  return range;
}

// A name longer than a matching last bound sorts after it, so a range A to D leaves out DOG.LAB.
bool InNameRange(const std::string& name, const NameRange& range) { return name >= range.first && name <= range.last; }

std::vector<std::string> NamesInRange(std::span<const std::string> names, const NameRange& range) {
  std::vector<std::string> selected;
  for (const std::string& name : names) {
    if (InNameRange(name, range)) selected.push_back(name);
  }
  return selected;
}

}  // namespace pronset
