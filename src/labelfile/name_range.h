#pragma once
// A print range by name: the label files whose names lie between two
// bounds, as the label program's range job and pronset4-sheets choose them.
#include <span>
#include <string>
#include <vector>

namespace pronset {

// Two bounds, in capitals, the first not after the last.
struct NameRange {
  std::string first;
  std::string last;
};

// The bounds as a range compares them: a last bound that is empty or a
// single blank is the first, both in capitals, exchanged when the last
// comes before the first in byte order.
NameRange OrderedNameRange(std::string first, std::string last);

// `name` lies between the bounds, both included, compared byte by byte.
bool InNameRange(const std::string& name, const NameRange& range);

// Those of `names` that lie in the range, in their order.
std::vector<std::string> NamesInRange(std::span<const std::string> names, const NameRange& range);

}  // namespace pronset
