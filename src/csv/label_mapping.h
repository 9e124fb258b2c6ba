#pragma once
// From a CSV row to a label: its five lines and the name of its file.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "csv/columns.h"
#include "labelfile/label_format.h"

namespace pronset::csv {

constexpr std::size_t kLongestTypedLine = 29;  // what the label program lets a user type

struct RowMapping {
  std::vector<ColumnIndexes> lines;   // up to five
  std::optional<ColumnIndexes> name;  // the file name's columns; else (or when empty) the first line with text
  bool keepEmpty = false;             // every line in its place, empty or not
};

// What happened to a label line's text, for the dry run's marks.
enum LineMark : unsigned { kLineCut = 1, kLineTransliterated = 2, kLineReplaced = 4 };

struct MappedRow {
  std::array<std::string, kLabelLines> lines;     // PC bytes
  std::string nameText;                           // PC bytes the file name is made from
  std::vector<std::string> replaced;              // characters that became "?"
  std::vector<std::string> transliterated;        // characters written as the nearest PC bytes
  std::vector<int> cutLines;                      // lines (from 1) cut to 29 characters
  int droppedLines = 0;                           // lines with text past the fifth, left out
  std::array<unsigned, kLabelLines> lineMarks{};  // LineMark bits of each line
  bool hasText = false;                           // a line or the name column holds text
};

// The label a row gives. Fields a row lacks count as empty. Columns joined
// on one line are separated by a blank; those without text are left out.
// A line of one column whose field holds line breaks fills a line for each
// of its lines.
// Unless the mapping keeps empty lines, an empty line leaves no gap: the
// lines after it move up. A row has text when one of its lines or its name
// column has any.
MappedRow MapRow(const std::vector<std::string>& fields, const RowMapping& mapping);

// The label of lines already laid out (UTF-8): converted to PC bytes,
// empty lines left out, cut to 29 characters; more than five lines are
// cut to five (the rest counted in `droppedLines`). The file is named
// after `nameText`, else the first line.
MappedRow LabelFromLines(const std::vector<std::string>& utf8Lines, const std::string& nameText);

// The lines of a field with line breaks (CR LF, LF or CR), one per line.
std::vector<std::string> FieldLines(const std::string& utf8);

// The base name of a label file made from a text: in capitals, without
// blanks, control characters and the characters DOS does not allow in a
// name, cut to eight characters. Empty when nothing is left.
std::string BaseNameFrom(const std::string& pcText);

// The base name for a label with no text to name it after.
inline constexpr const char* kFallbackBaseName = "LABEL";

// Hands out label file names, each once: the first of BASE.LAB,
// BASE2.LAB, BASE3.LAB, ... not taken yet, the base cut so that base and
// number fit eight characters.
class LabelNames {
 public:
  explicit LabelNames(std::set<std::string> taken) : taken_(std::move(taken)) {}
  std::string Take(const std::string& base);

 private:
  std::set<std::string> taken_;
  std::map<std::string, int> tried_;  // per base: the number last handed out or found taken
};

}  // namespace pronset::csv
