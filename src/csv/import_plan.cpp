/*
 * Turns a finished plan into text in two forms: short notes for the rows that were changed or
 * skipped, and a full table of the lines to be stored. Both walk the labels and the skipped rows
 * side by side, so the two lists must each be in ascending row order. Names and lines are held as
 * PC bytes and become UTF-8 as they are printed.
 */
#include "csv/import_plan.h"

#include <algorithm>
#include <cstdint>

#include "csv/messages.h"
#include "csv/pc_text.h"

namespace pronset::csv {

namespace {

std::string JoinedLineNumbers(const std::vector<int>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t k = 0; k < lines.size(); ++k) text += (k ? ", " : "") + std::to_string(lines[k]);
  return text;
}

std::string Characters(const std::vector<std::string>& chars) {
  std::string text;
  for (const std::string& c : chars) text += " " + c;
  return text;
}

}  // namespace

std::string LabelNotes(const PlannedLabel& planned) {
  std::vector<std::string> notes;
  if (!planned.note.empty()) notes.push_back(planned.note);
  if (planned.replaces) notes.push_back("replaces the existing file");
  const MappedRow& label = planned.label;
  if (label.droppedLines > 0) notes.push_back(Counted(label.droppedLines, "line") + " past the fifth left out");
  if (!label.cutLines.empty()) notes.push_back(JoinedLineNumbers(label.cutLines) + " cut to 29 characters");
  if (!label.transliterated.empty()) {
    notes.push_back(Counted(static_cast<long>(label.transliterated.size()), "character") +
                    " transliterated:" + Characters(label.transliterated));
  }
  if (!label.replaced.empty()) {
    notes.push_back(Counted(static_cast<long>(label.replaced.size()), "character") +
                    " without a place in the PC character set became \"?\":" + Characters(label.replaced));
  }
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
  return text;
}

void ReportRows(const Plan& plan, std::ostream& report) {
  for (const std::string& note : plan.notes) report << note << "\n";
  auto skipped = plan.skipped.begin();
  // Writes the skipped rows that come before a label. The iterator is shared between calls and
  // moves only forward, so no row is written twice: with labels at rows 2 and 5 and row 3 skipped,
  // the call for 2 writes nothing and the call for 5 writes row 3.
  const auto reportSkipped = [&](int before) {
    for (; skipped != plan.skipped.end() && skipped->row < before; ++skipped) {
      report << plan.unit << " " << skipped->row << ": skipped: " << skipped->why << "\n";
    }
  };
  for (const PlannedLabel& planned : plan.labels) {
    reportSkipped(planned.row);
    const std::string notes = LabelNotes(planned);
    if (!notes.empty()) {
      report << plan.unit << " " << planned.row << ": " << ToUtf8(planned.name) << ": " << notes << "\n";
    }
  }
  // Rows skipped after the last label have no label to trigger them, so a bound above their
  // numbers brings them out here.
  reportSkipped(INT32_MAX);
}

namespace {

constexpr std::size_t kFileColumn = 14;  // "CUSTOMER.LAB" and two blanks

// Text already as wide as the column comes back whole, so a long name pushes the rest of its line
// to the right and is not cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The marks after a line: what was cut, transliterated or became "?".
std::string LineMarks(unsigned marks) {
  // The marks are bits that can be set together: a line both cut and transliterated gives " cut,
  // transliterated".
  std::vector<std::string> words;
  if (marks & kLineCut) words.push_back("cut");
  if (marks & kLineTransliterated) words.push_back("transliterated");
  if (marks & kLineReplaced) words.push_back("\"?\"");
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? " " : ", ") + word;
  return text;
}

void PrintLabel(const PlannedLabel& planned, std::size_t rowColumn, std::ostream& out) {
  const MappedRow& label = planned.label;
  for (std::size_t n = 0; n < label.lines.size(); ++n) {
    // Only a label's first line shows the row and file name; the others get blanks of the same
    // width, which keeps the bars aligned.
    const std::string lead =
        n == 0 ? Padded(std::to_string(planned.row), rowColumn) + Padded(ToUtf8(planned.name), kFileColumn)
               : std::string(rowColumn + kFileColumn, ' ');
    // PC bytes: one column each, so the padding counts them before they become UTF-8.
    out << lead << "|" << ToUtf8(Padded(label.lines[n], kLongestTypedLine)) << "|" << LineMarks(label.lineMarks[n])
        << "\n";
  }
  const std::string indent(rowColumn + kFileColumn, ' ');
  if (label.droppedLines > 0) out << indent << Counted(label.droppedLines, "line") << " past the fifth left out\n";
  if (planned.replaces) out << indent << "replaces the existing file\n";
}

}  // namespace

void PrintPlan(const Plan& plan, std::ostream& out) {
  int last = 0;
  for (const PlannedLabel& planned : plan.labels) last = std::max(last, planned.row);
  for (const SkippedRow& skipped : plan.skipped) last = std::max(last, skipped.row);
  // The column fits its heading as well as the largest number, plus two blanks: "row" with a last
  // row of 1200 gives 4 + 2 = 6. Skipped rows count too, since the last row may be one of them.
  const std::size_t rowColumn = std::max(plan.unit.size(), std::to_string(last).size()) + 2;
  out << Padded(plan.unit, rowColumn) << Padded("file", kFileColumn) << "lines as stored and printed ("
      << kLongestTypedLine << " columns)\n";
  auto skipped = plan.skipped.begin();
  const auto printSkipped = [&](int before) {
    for (; skipped != plan.skipped.end() && skipped->row < before; ++skipped) {
      out << Padded(std::to_string(skipped->row), rowColumn) << Padded("-", kFileColumn) << "skipped: " << skipped->why
          << "\n";
    }
  };
  for (const PlannedLabel& planned : plan.labels) {
    printSkipped(planned.row);
    PrintLabel(planned, rowColumn, out);
  }
  printSkipped(INT32_MAX);
}

}  // namespace pronset::csv
