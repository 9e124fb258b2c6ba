#include "csv/label_mapping.h"

#include <algorithm>

#include "csv/pc_text.h"
#include "host/cp437.h"

namespace pronset::csv {

namespace {

bool HasText(const std::string& bytes) { return bytes.find_first_not_of(' ') != std::string::npos; }

// A line of joined columns. When none has text the first column's text
// stands as it is (empty, or blanks only), so a line of blanks is kept
// where empty lines keep their place.
std::string JoinedLine(const std::vector<std::string>& fields, const ColumnIndexes& columns, MappedRow& row) {
  std::string line;
  std::string first;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const std::size_t column = columns[k];
    PcText text = ToPcText(column < fields.size() ? fields[column] : std::string());
    row.replaced.insert(row.replaced.end(), text.replaced.begin(), text.replaced.end());
    row.transliterated.insert(row.transliterated.end(), text.transliterated.begin(), text.transliterated.end());
    if (k == 0) first = text.bytes;
    if (!HasText(text.bytes)) continue;
    if (!line.empty()) line.push_back(' ');
    line += text.bytes;
  }
  return line.empty() ? first : line;
}

bool IsNameByte(unsigned char c) {
  return c > ' ' && c != 0x7F && c != 0xFF && !IsForbiddenNameChar(static_cast<char>(c)) && c != '*' && c != '[' &&
         c != ']' && c != '|';
}

}  // namespace

MappedRow MapRow(const std::vector<std::string>& fields, const RowMapping& mapping) {
  MappedRow row;
  std::size_t next = 0;
  for (const ColumnIndexes& columns : mapping.lines) {
    std::string line = JoinedLine(fields, columns, row);
    const bool text = HasText(line);
    row.hasText = row.hasText || text;
    if (!text && !mapping.keepEmpty) continue;
    if (next < kLabelLines) row.lines[next++] = std::move(line);
  }
  for (std::size_t n = 0; n < kLabelLines; ++n) {
    if (row.lines[n].size() <= kLongestTypedLine) continue;
    row.lines[n].resize(kLongestTypedLine);
    row.cutLines.push_back(static_cast<int>(n) + 1);
  }
  if (mapping.name) {
    MappedRow forName;
    row.nameText = JoinedLine(fields, *mapping.name, forName);
    row.hasText = row.hasText || HasText(row.nameText);
  } else {
    const auto named = std::find_if(row.lines.begin(), row.lines.end(), HasText);
    if (named != row.lines.end()) row.nameText = *named;
  }
  return row;
}

std::string BaseNameFrom(const std::string& pcText) {
  std::string base;
  for (const char c : pcText) {
    if (base.size() == kLongestBaseName) break;
    if (!IsNameByte(static_cast<unsigned char>(c))) continue;
    base.push_back(host::PcCapital(c));
  }
  return base;
}

std::string LabelNames::Take(const std::string& base) {
  int& number = tried_[base];  // 0 and 1 stand for the bare name
  for (;; number = std::max(number + 1, 2)) {
    const std::string digits = number < 2 ? "" : std::to_string(number);
    const std::size_t room = kLongestBaseName > digits.size() ? kLongestBaseName - digits.size() : 0;
    std::string name = base.substr(0, room) + digits + kLabelExtension;
    if (taken_.insert(name).second) return name;
  }
}

}  // namespace pronset::csv
