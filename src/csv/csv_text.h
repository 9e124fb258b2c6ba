#pragma once
// CSV as spreadsheets write it: fields between separators, a field in
// double quotes may hold separators, line breaks and doubled quotes; a
// record ends at CR LF, LF or CR.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pronset::csv {

struct CsvRecord {
  std::vector<std::string> fields;
  int line = 1;  // the input line it starts on, from 1
};

struct CsvParse {
  std::vector<CsvRecord> records;
  // A quote that is never closed: the record it opened in and its line,
  // both from 1; 0 when every quote was closed. Records before it are kept.
  int unclosedRecord = 0;
  int unclosedLine = 0;
};

// The text without a UTF-8 byte-order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// The text starts with a UTF-16 byte-order mark.
bool IsUtf16(std::string_view text);

// The separators a list may use, in the order preferred on a tie.
inline constexpr std::array<char, 4> kSeparators = {',', ';', '\t', '|'};

// The rows the separator is judged from.
constexpr std::size_t kSeparatorRows = 20;

// The separator of a list, judged from its first 20 rows: the candidate
// that gives the most rows of one field count above one; on a tie the one
// whose fields less often start with a blank, then the first in
// kSeparators. A comma when none splits a row.
char DetectSeparator(std::string_view text);

// The records of the text. A line end after the last record starts no
// new one; an empty line in the middle is a record of one empty field.
// Text after a closing quote belongs to the same field, and a quote inside
// a field that did not start with one is an ordinary character. Stops
// after `mostRecords` records.
CsvParse ParseCsv(std::string_view text, char separator, std::size_t mostRecords = SIZE_MAX);

// A field as written: in double quotes, its quotes doubled, when it holds
// the separator, a quote or a line break, or starts or ends with a blank.
std::string CsvField(std::string_view field, char separator);

// The fields as one record ending in CR LF.
std::string CsvRow(const std::vector<std::string>& fields, char separator);

}  // namespace pronset::csv
