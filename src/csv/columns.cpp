/*
 * Reads column choices written as text and turns them into indexes into a row. ParseLineGroups
 * splits at commas and passes each piece to ParseColumnGroup, which splits at "+"; FirstColumns
 * builds the same structure without any text. ResolveColumns comes last, once the header and the
 * widest row are known. Failures return nothing and leave a message in the caller's error string.
 */
#include "csv/columns.h"

#include <algorithm>

namespace pronset::csv {

namespace {

constexpr std::size_t kMostLines = 5;

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Keeps empty pieces, so "A,,B" gives three and "A," two; the parsers depend on this to report
// them. Even an empty text gives one piece.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(at, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first match wins. Only the header cells are trimmed here, as ParseColumnGroup has already
// trimmed the name.
std::optional<std::size_t> FindHeader(const std::vector<std::string>& header, const std::string& name) {
  for (std::size_t k = 0; k < header.size(); ++k) {
    if (AsciiLower(Trimmed(header[k])) == AsciiLower(name)) return k;
  }
  return std::nullopt;
}

}  // namespace

std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::optional<ColumnGroup> ParseColumnGroup(const std::string& text, std::string& error) {
  ColumnGroup group;
  for (const std::string& part : Split(text, '+')) {
    const std::string item = Trimmed(part);
    if (item.empty()) {
      error = "an empty column in \"" + text + "\"";
      return std::nullopt;
    }
    if (!AllDigits(item)) {
      // Number 0 marks a column given by name. An item made up of digits is always taken as a
      // number, so such a header cannot be named.
      group.push_back(ColumnRef{0, item});
      continue;
    }
    // Longer numbers are replaced by 1000000 without conversion, since std::stoi throws on a value
    // too large for int. ResolveColumns then reports the column as missing unless a row is that
    // wide.
    const int number = item.size() > 6 ? 1000000 : std::stoi(item);
    if (number == 0) {
      error = "columns are numbered from 1";
      return std::nullopt;
    }
    group.push_back(ColumnRef{number, {}});
  }
  return group;
}

std::optional<std::vector<ColumnGroup>> ParseLineGroups(const std::string& text, std::string& error) {
  std::vector<ColumnGroup> lines;
  for (const std::string& item : Split(text, ',')) {
    // Tested before the group is parsed, so that the message speaks of an empty line and quotes
    // the whole text.
    if (Trimmed(item).empty()) {
      error = "an empty line in \"" + text + "\"";
      return std::nullopt;
    }
    auto group = ParseColumnGroup(item, error);
    if (!group) return std::nullopt;
    lines.push_back(std::move(*group));
  }
  if (lines.size() > kMostLines) {
    error = "a label has five lines, \"" + text + "\" names " + std::to_string(lines.size());
    return std::nullopt;
  }
  return lines;
}

std::vector<ColumnGroup> FirstColumns(int count) {
  std::vector<ColumnGroup> lines;
  for (int n = 1; n <= count; ++n) lines.push_back({ColumnRef{n, {}}});
  return lines;
}

// With the header "Name, City" and a widest row of 4, the group "3+City" resolves to 2 and 1.
// Numbers are checked against the widest row only, so a shorter row may still lack the column.
std::optional<ColumnIndexes> ResolveColumns(const ColumnGroup& group, const std::vector<std::string>* header,
                                            std::size_t widest, std::string& error) {
  ColumnIndexes indexes;
  for (const ColumnRef& ref : group) {
    if (ref.number == 0) {
      const auto found = header ? FindHeader(*header, ref.header) : std::nullopt;
      if (!found) {
        error = header ? "no column named \"" + ref.header + "\" in the header"
                       : "column \"" + ref.header + "\" is named, but the file has no header (give --header)";
        return std::nullopt;
      }
      indexes.push_back(*found);
    } else if (static_cast<std::size_t>(ref.number) > widest) {
      error = "column " + std::to_string(ref.number) + " does not exist: the widest row has " + std::to_string(widest) +
              (widest == 1 ? " column" : " columns");
      return std::nullopt;
    } else {
      indexes.push_back(static_cast<std::size_t>(ref.number) - 1);
    }
  }
  return indexes;
}

}  // namespace pronset::csv
