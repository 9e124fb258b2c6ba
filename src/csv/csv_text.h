#pragma once
// CSV as spreadsheets write it: fields between separators, a field in
// double quotes may hold separators, line breaks and doubled quotes; a
// record ends at CR LF, LF or CR.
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

// The separator the first record uses: comma, semicolon or tab, whichever
// occurs most often outside quotes (in that order on a tie); a comma when
// there is none.
char DetectSeparator(std::string_view text);

// The records of the text. A line end after the last record starts no
// new one; an empty line in the middle is a record of one empty field.
// Text after a closing quote belongs to the same field, and a quote inside
// a field that did not start with one is an ordinary character.
CsvParse ParseCsv(std::string_view text, char separator);

// A field as written: in double quotes, its quotes doubled, when it holds
// the separator, a quote or a line break, or starts or ends with a blank.
std::string CsvField(std::string_view field, char separator);

// The fields as one record ending in CR LF.
std::string CsvRow(const std::vector<std::string>& fields, char separator);

}  // namespace pronset::csv
