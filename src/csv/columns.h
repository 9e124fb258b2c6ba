#pragma once
// Which columns of a row make a label line or the file name: a column by
// its number (from 1) or by its name in the header; several joined with
// "+" make one line.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pronset::csv {

struct ColumnRef {
  int number = 0;      // from 1; 0 when the column is named
  std::string header;  // the name in the header row
};

using ColumnGroup = std::vector<ColumnRef>;      // the columns of one line, joined
using ColumnIndexes = std::vector<std::size_t>;  // the same, resolved, from 0

// The text with A to Z in small letters; header names match without regard to case.
std::string AsciiLower(std::string text);

// "A+B": one group. Nothing, and a message in `error`, when an item is empty or the number 0.
std::optional<ColumnGroup> ParseColumnGroup(const std::string& text, std::string& error);

// "A,B+C,...": up to five groups, one per label line.
std::optional<std::vector<ColumnGroup>> ParseLineGroups(const std::string& text, std::string& error);

// Column 1 to `count`, one per line.
std::vector<ColumnGroup> FirstColumns(int count);

// Resolves a group against the header row (nullptr without one) and the
// number of columns of the widest row. Nothing, and a message naming the
// column, when one does not exist.
std::optional<ColumnIndexes> ResolveColumns(const ColumnGroup& group, const std::vector<std::string>* header,
                                            std::size_t widest, std::string& error);

}  // namespace pronset::csv
