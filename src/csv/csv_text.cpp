#include "csv/csv_text.h"

#include <algorithm>
#include <map>

namespace pronset::csv {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  bool Next(char c) const { return at_ + 1 < text_.size() && text_[at_ + 1] == c; }
  int Line() const { return line_; }
  void Skip(std::size_t n = 1) { at_ += n; }

  // Takes a line end (CR LF, LF or CR) when one is next.
  bool TakeLineEnd() {
    if (AtEnd() || (Peek() != '\r' && Peek() != '\n')) return false;
    Skip(Peek() == '\r' && Next('\n') ? 2 : 1);
    ++line_;
    return true;
  }

  // Appends one character of a quoted field, counting the lines it passes.
  void TakeQuotedChar(std::string& field) {
    const char c = Peek();
    if (c == '\n' || (c == '\r' && !Next('\n'))) ++line_;
    field.push_back(c);
    Skip();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// The body of a quoted field after its opening quote, up to and including
// the closing quote; false when the text ends first.
bool TakeQuoted(Scanner& in, std::string& field) {
  while (!in.AtEnd()) {
    if (in.Peek() != '"') {
      in.TakeQuotedChar(field);
    } else if (in.Next('"')) {
      field.push_back('"');
      in.Skip(2);
    } else {
      in.Skip();
      return true;
    }
  }
  return false;
}

void TakeUnquoted(Scanner& in, char separator, std::string& field) {
  while (!in.AtEnd() && in.Peek() != separator && in.Peek() != '\r' && in.Peek() != '\n') {
    field.push_back(in.Peek());
    in.Skip();
  }
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kUtf8Mark) ? text.substr(kUtf8Mark.size()) : text;
}

bool IsUtf16(std::string_view text) { return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"); }

namespace {

// How well a separator splits the first rows: the most rows that share one
// field count above one, then the fewest fields that start with a blank
// (which a comma in running text, "Müller, Hans", leaves).
struct SeparatorFit {
  int rows = 0;
  int blankStarts = 0;
  bool operator>(const SeparatorFit& other) const {
    return rows != other.rows ? rows > other.rows : blankStarts < other.blankStarts;
  }
};

SeparatorFit FitOf(std::string_view text, char separator) {
  const CsvParse parsed = ParseCsv(text, separator, kSeparatorRows);
  std::map<std::size_t, int> rowsWithCount;
  SeparatorFit fit;
  for (const CsvRecord& record : parsed.records) {
    if (record.fields.size() > 1) fit.rows = std::max(fit.rows, ++rowsWithCount[record.fields.size()]);
    for (const std::string& field : record.fields) fit.blankStarts += field.starts_with(' ') ? 1 : 0;
  }
  return fit;
}

}  // namespace

char DetectSeparator(std::string_view text) {
  char best = kSeparators.front();
  SeparatorFit bestFit = FitOf(text, best);
  for (std::size_t k = 1; k < kSeparators.size(); ++k) {
    const SeparatorFit fit = FitOf(text, kSeparators[k]);
    if (fit > bestFit) {
      best = kSeparators[k];
      bestFit = fit;
    }
  }
  return best;
}

CsvParse ParseCsv(std::string_view text, char separator, std::size_t mostRecords) {
  CsvParse result;
  Scanner in(text);
  while (!in.AtEnd() && result.records.size() < mostRecords) {
    CsvRecord record{{}, in.Line()};
    bool more = true;
    while (more) {
      std::string field;
      if (!in.AtEnd() && in.Peek() == '"') {
        const int opened = in.Line();
        in.Skip();
        if (!TakeQuoted(in, field)) {
          result.unclosedRecord = static_cast<int>(result.records.size()) + 1;
          result.unclosedLine = opened;
          return result;
        }
      }
      TakeUnquoted(in, separator, field);
      record.fields.push_back(std::move(field));
      more = !in.AtEnd() && in.Peek() == separator;
      if (more) in.Skip();
    }
    in.TakeLineEnd();
    result.records.push_back(std::move(record));
  }
  return result;
}

std::string CsvField(std::string_view field, char separator) {
  const bool needsQuotes = field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
                           field.starts_with(' ') || field.ends_with(' ');
  if (!needsQuotes) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

std::string CsvRow(const std::vector<std::string>& fields, char separator) {
  std::string row;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) row.push_back(separator);
    row += CsvField(fields[k], separator);
  }
  row += "\r\n";
  return row;
}

}  // namespace pronset::csv
