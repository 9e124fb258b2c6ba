/*
 * Turns a row's UTF-8 fields, or lines already laid out, into the five PC-byte lines of a label
 * and the text its file is named after. Both ways convert each line, put it in the next free
 * place, cut long lines once all are placed, and last settle the name text. The helpers append
 * their notes to one shared MappedRow as they go. BaseNameFrom and LabelNames::Take make a file
 * name that is not taken yet from such a text.
 */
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
    // A column without text adds no blank either: "Ann", "", "Lee" give "Ann Lee".
    if (!HasText(text.bytes)) continue;
    if (!line.empty()) line.push_back(' ');
    line += text.bytes;
  }
  return line.empty() ? first : line;
}

// Takes the byte unsigned: where char is signed, PC bytes from 0x80 up would compare below the
// blank and be lost.
bool IsNameByte(unsigned char c) {
  return c > ' ' && c != 0x7F && c != 0xFF && !IsForbiddenNameChar(static_cast<char>(c)) && c != '*' && c != '[' &&
         c != ']' && c != '|';
}

}  // namespace

std::vector<std::string> FieldLines(const std::string& utf8) {
  // Starting with one line makes an empty field one empty line, not none, so it can still keep its
  // place.
  std::vector<std::string> lines(1);
  for (std::size_t k = 0; k < utf8.size(); ++k) {
    if (utf8[k] != '\r' && utf8[k] != '\n') {
      lines.back().push_back(utf8[k]);
      continue;
    }
    if (utf8[k] == '\r' && k + 1 < utf8.size() && utf8[k + 1] == '\n') ++k;
    lines.emplace_back();
  }
  return lines;
}

namespace {

struct LineText {
  std::string bytes;
  unsigned marks = 0;  // LineMark bits
};

// A line of joined columns, with what its conversion did to it.
LineText ConvertedLine(const std::vector<std::string>& fields, const ColumnIndexes& columns, MappedRow& row) {
  // The lists run over the whole row, so only their growth during this call tells what happened to
  // this line.
  const std::size_t transliterated = row.transliterated.size(), replaced = row.replaced.size();
  LineText line{JoinedLine(fields, columns, row)};
  if (row.transliterated.size() > transliterated) line.marks |= kLineTransliterated;
  if (row.replaced.size() > replaced) line.marks |= kLineReplaced;
  return line;
}

// Puts a line in the next place; past the fifth, it counts as dropped.
void PlaceLine(MappedRow& row, std::size_t& next, LineText line) {
  if (next < kLabelLines) {
    row.lineMarks[next] = line.marks;
    row.lines[next++] = std::move(line.bytes);
  } else if (HasText(line.bytes)) {
    ++row.droppedLines;
  }
}

// Runs after placing, so dropped lines are not reported as cut. PC text has one byte per
// character: 35 bytes in the second place become 29, and cutLines gets 2.
void CutLines(MappedRow& row) {
  for (std::size_t n = 0; n < kLabelLines; ++n) {
    if (row.lines[n].size() <= kLongestTypedLine) continue;
    row.lines[n].resize(kLongestTypedLine);
    row.cutLines.push_back(static_cast<int>(n) + 1);
    row.lineMarks[n] |= kLineCut;
  }
}

void NameAfterFirstLine(MappedRow& row) {
  if (HasText(row.nameText)) return;
  const auto named = std::find_if(row.lines.begin(), row.lines.end(), HasText);
  if (named != row.lines.end()) row.nameText = *named;
}

}  // namespace

MappedRow MapRow(const std::vector<std::string>& fields, const RowMapping& mapping) {
  MappedRow row;
  std::size_t next = 0;
  for (const ColumnIndexes& columns : mapping.lines) {
    std::vector<LineText> lines;
    // Only a lone column is split at its line breaks; a column the row lacks goes the other way
    // and gives one empty line.
    if (columns.size() == 1 && columns[0] < fields.size()) {
      for (const std::string& part : FieldLines(fields[columns[0]])) {
        lines.push_back(ConvertedLine({part}, ColumnIndexes{0}, row));
      }
    } else {
      lines.push_back(ConvertedLine(fields, columns, row));
    }
    for (LineText& line : lines) {
      const bool text = HasText(line.bytes);
      // Noted before placing, so text that ends up past the fifth line still counts.
      row.hasText = row.hasText || text;
      if (!text && !mapping.keepEmpty) continue;
      PlaceLine(row, next, std::move(line));
    }
  }
  CutLines(row);
  if (mapping.name) {
    // A scratch row takes the notes on the name's conversion, keeping them out of the label's own.
    MappedRow forName;
    row.nameText = JoinedLine(fields, *mapping.name, forName);
    row.hasText = row.hasText || HasText(row.nameText);
  }
  // Without a name column, or with an empty one, the first line with text names the file.
  NameAfterFirstLine(row);
  return row;
}

MappedRow LabelFromLines(const std::vector<std::string>& utf8Lines, const std::string& nameText) {
  MappedRow row;
  std::size_t next = 0;
  for (const std::string& utf8 : utf8Lines) {
    LineText line = ConvertedLine({utf8}, ColumnIndexes{0}, row);
    if (!HasText(line.bytes)) continue;
    row.hasText = true;
    PlaceLine(row, next, std::move(line));
  }
  CutLines(row);
  MappedRow forName;
  row.nameText = JoinedLine({nameText}, ColumnIndexes{0}, forName);
  NameAfterFirstLine(row);
  return row;
}

std::string BaseNameFrom(const std::string& pcText) {
  std::string base;
  for (const char c : pcText) {
    // Counts kept bytes only: "Ann Lee Smith" gives "ANNLEESM".
    if (base.size() == kLongestBaseName) break;
    if (!IsNameByte(static_cast<unsigned char>(c))) continue;
    base.push_back(host::PcCapital(c));
  }
  return base;
}

std::string LabelNames::Take(const std::string& base) {
  // A reference, so the next call for this base resumes at the last number instead of trying all
  // again.
  int& number = tried_[base];  // 0 and 1 stand for the bare name
  for (;; number = std::max(number + 1, 2)) {
    const std::string digits = number < 2 ? "" : std::to_string(number);
    // The number takes its room from the base: "JOHNSONS" gives JOHNSONS.LAB, then JOHNSON2.LAB.
    // The second call retries the bare name, finds it taken and jumps from 0 to 2.
    const std::size_t room = kLongestBaseName > digits.size() ? kLongestBaseName - digits.size() : 0;
    std::string name = base.substr(0, room) + digits + kLabelExtension;
    if (taken_.insert(name).second) return name;
  }
}

}  // namespace pronset::csv
