// CSV text of any bytes: the records start on rising lines, a quote never
// closed is reported after the records before it, and the records written
// back as rows parse as the same fields, with either separator.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_text.h"
#include "fuzz_check.h"

namespace {

using fuzzing::Require;
namespace csv = pronset::csv;

// Leaves out the line numbers, because a record written back as a row may start on another line
// than it did in the source.
std::vector<std::vector<std::string>> Fields(const csv::CsvParse& parse) {
  std::vector<std::vector<std::string>> fields;
  for (const csv::CsvRecord& record : parse.records) fields.push_back(record.fields);
  return fields;
}

void CheckParse(std::string_view text, char separator) {
  const csv::CsvParse parse = csv::ParseCsv(text, separator);
  // Starting from 0 makes the first record's line at least 1.
  int line = 0;
  std::size_t bytes = 0;
  for (const csv::CsvRecord& record : parse.records) {
    Require(record.line > line, "each record starts on a later line");
    Require(!record.fields.empty(), "a record has a field");
    line = record.line;
    for (const std::string& field : record.fields) bytes += field.size();
  }
  // Separators, line ends and enclosing quotes are not part of a field, and a doubled quote counts
  // once: the 8 bytes "a""b",c hold the fields a"b and c, 4 bytes in all.
  Require(bytes <= text.size(), "the fields hold no more than the text");
  if (parse.unclosedRecord != 0) {
    // Records are counted from 1 and 0 means that no quote is open, so with two records kept the
    // open one must be number 3.
    Require(parse.unclosedRecord == static_cast<int>(parse.records.size()) + 1,
            "the unclosed quote is in the record after those kept");
    Require(parse.unclosedLine >= line && parse.unclosedLine >= 1, "the unclosed quote's line follows them");
  }

  // Only the kept records are written, so the second parse must find no open quote even if the
  // first did. The rows are not compared with the source text, whose quoting may differ from the
  // writer's.
  std::string rows;
  for (const csv::CsvRecord& record : parse.records) rows += csv::CsvRow(record.fields, separator);
  const csv::CsvParse reparse = csv::ParseCsv(rows, separator);
  Require(reparse.unclosedRecord == 0, "written rows close every quote");
  Require(Fields(reparse) == Fields(parse), "written rows parse as the same fields");
  std::string again;
  for (const csv::CsvRecord& record : reparse.records) again += csv::CsvRow(record.fields, separator);
  Require(again == rows, "rows written twice are the same bytes");
}

}  // namespace

// The byte-order mark comes off before detection and parsing, so neither sees it as text. The same
// bytes are then parsed with the detected separator and, if that is another, with a comma too,
// which splits them into fields differently.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = csv::WithoutByteOrderMark(fuzzing::AsText(data, size));
  const char detected = csv::DetectSeparator(text);
  Require(std::find(csv::kSeparators.begin(), csv::kSeparators.end(), detected) != csv::kSeparators.end(),
          "the separator is one of the four");
  CheckParse(text, detected);
  if (detected != ',') CheckParse(text, ',');
  return 0;
}
