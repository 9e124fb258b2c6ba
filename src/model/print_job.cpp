/*
 * Builds print plans and turns them into ESC/P bytes. The planning functions copy options and
 * label lines into a PrintJobPlan, and the byte functions work from that plan alone. A run of
 * label files goes through PlanRows and then RowBytes for each row, while the label on display
 * goes through CurrentLabelBytes, which has a layout of its own. A list is sent as ListStartBytes,
 * ListEntryBytes for the entries in order, then ListEndBytes. Files are read only while the labels
 * of a run are collected.
 */
#include "model/print_job.h"

#include <utility>

#include "labelfile/label_format.h"
#include "model/escp.h"
#include "model/fonts.h"

namespace pronset {

namespace {

constexpr std::string_view kPlainMargin = "    ";
constexpr std::string_view kDoubleMargin = "  ";
constexpr std::string_view kBigFirstLineMargin = " ";
constexpr std::string_view kGutter = "             ";
constexpr std::string_view kBigFirstLineGutter = "    ";

// From one repeated header to the next there are 55 entries, a footer, 9 empty lines and the
// header itself: 66 lines. Changing one of these numbers shifts the headers from page to page.
constexpr std::size_t kListLinesPerPage = 55;
constexpr int kListGapAfterPage = 9;
constexpr std::string_view kListHeader = "------------ The Pronset ------------";
constexpr std::string_view kListFooter = "-------------------------------------";
constexpr std::string_view kListIndent = "     ";

bool FirstLineBig(const PrintJobPlan& plan) { return plan.FontIndex == kFirstLineBig; }

// The line extended with spaces to `width`; a longer line stays whole.
std::string Extended(std::string line, std::size_t width) {
  // Without this test resize would cut a longer line.
  if (line.size() < width) line.resize(width, ' ');
  return line;
}

std::string WithLineEnd(std::string_view text) { return std::string(text) + std::string(escp::kLineEnd); }

// The width of line n (1 to 5) of a label on display printed two across.
std::size_t TwoAcrossWidth(int fontIndex, int n) {
  return fontIndex == kFirstLineBig && n == 1 ? kBigLineWidth : kColumnWidth;
}

// A run's line n starts with the font codes; for First Line Big the lines
// after the first switch double width off again, and all stay bold.
std::string RunLineStart(const PrintJobPlan& plan, int n) {
  std::string bytes = plan.FontCodes;
  if (!FirstLineBig(plan)) return bytes;
  // These codes must follow the font codes, which have just switched double width on again for
  // this line.
  if (n >= 2) bytes += std::string(escp::kDoubleWidthOff) + std::string(escp::kCancelOneLineWide);
  return bytes + std::string(escp::kBold);
}

// Line n of a run's label alone in its row.
std::string RunSingleLine(const PrintJobPlan& plan, const std::string& line, int n) {
  // Two blanks in double width take the same four columns as the plain margin, so big and small
  // lines start at the same place.
  const bool big = IsDoubleSizeFont(plan.FontIndex) || (FirstLineBig(plan) && n == 1);
  return std::string(big ? kDoubleMargin : kPlainMargin) +
         WithLineEnd(Extended(line, big ? kBigLineWidth : kColumnWidth));
}

// Line n of a run's pair of labels.
std::string RunPairLine(const std::string& left, const std::string& right) {
  // Padding the left line keeps the right label in place: 4 + 29 + 13 = 46 characters come before
  // it, as long as the left line has no more than 29.
  return std::string(kPlainMargin) + Extended(left, kColumnWidth) + std::string(kGutter) +
         WithLineEnd(Extended(right, kColumnWidth));
}

// Sent once for each copy or row, unlike RunLineStart, which repeats the codes on every line. Bold
// is added because the table's codes for First Line Big hold double width only.
std::string CurrentLabelStart(const PrintJobPlan& plan) {
  return FirstLineBig(plan) ? plan.FontCodes + std::string(escp::kBold) : plan.FontCodes;
}

// One copy of the label on display, each line as stored; a line "EOF" ends it.
std::string CurrentLabelCopy(const PrintJobPlan& plan, const PlannedLabel& label) {
  // First Line Big counts as a wide font here because of its first line.
  const std::string_view margin = plan.FontIndex > 3 ? kDoubleMargin : kPlainMargin;
  std::string bytes = CurrentLabelStart(plan);
  for (const std::string& line : label.Lines) {
    bytes += std::string(margin) + WithLineEnd(line);
    // Double width off and bold on again: the next lines print small,
    // after two spaces that line them up with line 1.
    if (FirstLineBig(plan)) {
      bytes +=
          std::string(escp::kDoubleWidthOff) + std::string(escp::kBold) + std::string(escp::kCancelOneLineWide) + "  ";
    }
    // The test comes after the line was added, so the line "EOF" is itself part of the copy; only
    // the lines after it are dropped.
    if (line == "EOF") break;
  }
  return bytes + EmptyLines(plan.Spaces);
}

// Line n of a row of two copies of the label on display (or of the last, single one).
std::string TwoAcrossLine(const PrintJobPlan& plan, const std::string& stored, int n, bool pair) {
  const bool bigFirstLine = FirstLineBig(plan) && n == 1;
  const std::string line = Extended(stored, TwoAcrossWidth(plan.FontIndex, n));
  const std::string_view margin = bigFirstLine         ? kBigFirstLineMargin
                                  : FirstLineBig(plan) ? kDoubleMargin
                                                       : kPlainMargin;
  std::string bytes = std::string(margin) + line;
  if (pair) bytes += std::string(bigFirstLine ? kBigFirstLineGutter : kGutter) + line;
  return bytes;
}

// A row of two copies, or of one.
std::string TwoAcrossRow(const PrintJobPlan& plan, const PlannedLabel& label, bool pair) {
  std::string bytes = CurrentLabelStart(plan);
  for (int n = 1; n <= kPrintedLines; ++n) {
    bytes += TwoAcrossLine(plan, label.Lines[static_cast<std::size_t>(n - 1)], n, pair);
    // Here the codes and the two blanks go in front of the line end, so the blanks trail this line
    // and do not widen the next margin. CurrentLabelCopy sends them after the line end, where they
    // do widen it.
    if (FirstLineBig(plan)) bytes += std::string(escp::kDoubleWidthOff) + std::string(escp::kCancelOneLineWide) + "  ";
    bytes += LineEnd();
  }
  return bytes + EmptyLines(plan.Spaces);
}

// The code in front of a font's sample line: the font's own code, except
// that Draft needs none and First Line Big shows its bold as well.
std::string SampleCodes(int font) {
  if (font == 0) return {};
  if (font == kFirstLineBig) return std::string(escp::kDoubleWidthOn) + std::string(escp::kBold);
  return FontTable()[static_cast<std::size_t>(font)].Codes;
}

// One font's sample and what follows it on the test page.
std::string FontSample(int font) {
  std::string bytes = WithLineEnd(SampleCodes(font) + FontTable()[static_cast<std::size_t>(font)].TestLine);
  // Draft leaves here with a bare line end and so skips the reset line below.
  if (font == 0) return bytes + LineEnd();
  if (font == kFirstLineBig) {
    // Double width goes off so that the second sample prints small; the reset line at the end then
    // clears the bold for the next font.
    bytes += std::string(escp::kDoubleWidthOff) + std::string(escp::kBold) + std::string(escp::kCancelOneLineWide);
    bytes += WithLineEnd("The Next Lines Are Small (In BOLD)");
  }
  // A line of ESC @ alone resets the printer and leaves an empty line.
  if (font < kFontCount - 1) bytes += WithLineEnd(escp::kInitialise);
  return bytes;
}

// Copies the options unchanged; PlanCurrentLabel and PlanLabelList then override the fields that
// follow other rules for their job.
PrintJobPlan PlanWithOptions(PrintJobKind kind, std::string title, const PrintOptionsRecord& options) {
  PrintJobPlan plan;
  plan.Kind = kind;
  plan.Title = std::move(title);
  plan.Copies = options.Copies;
  plan.TwoAcross = options.TwoColumns;
  plan.FontIndex = options.FontIndex;
  plan.FontCodes = options.FontCodes;
  plan.Spaces = options.Spaces;
  return plan;
}

}  // namespace

std::string RangeJobTitle(const std::string& first, const std::string& last) {
  return "labels " + first + " to " + last;
}

PlannedLabel ReadPlannedLabel(host::DosFiles& files, const std::string& name) {
  PlannedLabel label{name, {}};
  std::unique_ptr<host::TextFile> file = files.OpenText(name);
  // A file that does not open still gives a label with its name, so the labels of a run match the
  // given names one to one.
  if (!file) return label;
  for (std::string& line : label.Lines) line = file->Reader().ReadLine(kFileLineKept);
  return label;
}

std::vector<PlannedLabel> ReadPlannedLabels(host::DosFiles& files, std::span<const std::string> names) {
  std::vector<PlannedLabel> labels;
  labels.reserve(names.size());
  for (const std::string& name : names) labels.push_back(ReadPlannedLabel(files, name));
  return labels;
}

PrintJobPlan PlanCurrentLabel(const CurrentLabelRecord& label, const PrintOptionsRecord& options) {
  PrintJobPlan plan = PlanWithOptions(PrintJobKind::CurrentLabel, label.FileName, options);
  plan.TwoAcross = options.TwoColumns && options.Copies > 1;
  PlannedLabel shown{label.FileName, {}};
  // The label's slots count from 1 and the plan's lines from 0, so slot 1 goes to index 0. Slots 6
  // to 12 are not printed.
  for (int n = 1; n <= kPrintedLines; ++n) {
    shown.Lines[static_cast<std::size_t>(n - 1)] = label.Lines[static_cast<std::size_t>(n)];
  }
  plan.Labels.push_back(std::move(shown));
  return plan;
}

PrintJobPlan PlanLabelRun(PrintJobKind kind, std::string title, std::vector<PlannedLabel> labels,
                          const PrintOptionsRecord& options) {
  PrintJobPlan plan = PlanWithOptions(kind, std::move(title), options);
  plan.Labels = std::move(labels);
  return plan;
}

PrintJobPlan PlanLabelList(const LabelDirectoryRecord& directory, const PrintOptionsRecord& options) {
  PrintJobPlan plan = PlanWithOptions(PrintJobKind::LabelList, std::string(kLabelListTitle), options);
  // The list takes neither copies nor columns from the options, but it keeps their font index,
  // which ListFontAllowed tests.
  plan.Copies = 1;
  plan.TwoAcross = false;
  for (const std::string& name : ListedEntries(directory)) plan.Labels.push_back(PlannedLabel{name, {}});
  return plan;
}

PrintJobPlan PlanFontTest() {
  PrintJobPlan plan;
  plan.Kind = PrintJobKind::FontTest;
  plan.Title = std::string(kFontTestTitle);
  return plan;
}

// Each pass prints the whole list once, and labels of different passes do not share a row. Three
// labels, two across, in two copies give the rows 0+1, 2, 0+1, 2.
std::vector<PrintRow> PlanRows(const PrintJobPlan& plan) {
  std::vector<PrintRow> rows;
  const std::size_t count = plan.Labels.size();
  for (int pass = 1; pass <= plan.Copies; ++pass) {
    for (std::size_t at = 0; at < count;) {
      // A single label has no neighbour, so its next copy takes the right side. Three copies give
      // the row 0+0 for passes 1 and 2, then 0 alone for pass 3.
      const bool lone = plan.TwoAcross && count == 1 && pass + 1 <= plan.Copies;
      const bool pair = lone || (plan.TwoAcross && at + 1 < count);
      PrintRow row{at, std::nullopt, at == 0};
      if (pair) row.Right = lone ? at : at + 1;
      rows.push_back(row);
      // The right side has used up the next pass, so that pass must be skipped or a copy too many
      // would print.
      if (lone) ++pass;
      // For a lone pair this steps past the only label and ends the pass.
      at += pair ? 2 : 1;
    }
  }
  return rows;
}

// The row's indices are used unchecked, so the row must come from PlanRows for this same plan.
std::string RowBytes(const PrintJobPlan& plan, const PrintRow& row) {
  const PlannedLabel& left = plan.Labels[row.Left];
  std::string bytes;
  for (int n = 1; n <= kPrintedLines; ++n) {
    const std::size_t line = static_cast<std::size_t>(n - 1);
    bytes += RunLineStart(plan, n);
    if (row.Right) {
      bytes += RunPairLine(left.Lines[line], plan.Labels[*row.Right].Lines[line]);
    } else {
      bytes += RunSingleLine(plan, left.Lines[line], n);
    }
  }
  return bytes + EmptyLines(plan.Spaces);
}

std::string CurrentLabelBytes(const PrintJobPlan& plan) {
  std::string bytes;
  if (plan.Labels.empty()) return bytes;
  const PlannedLabel& label = plan.Labels.front();
  if (plan.TwoAcross) {
    // Each row takes two copies, and the last one stands alone when the number is odd: with 3
    // copies, placed 0 gives a pair and placed 2 a single.
    for (int placed = 0; placed < plan.Copies; placed += 2)
      bytes += TwoAcrossRow(plan, label, placed + 1 < plan.Copies);
  } else {
    for (int copy = 0; copy < plan.Copies; ++copy) bytes += CurrentLabelCopy(plan, label);
  }
  return bytes;
}

// Changes the label itself but leaves its Changed flag alone. It shares TwoAcrossWidth with
// TwoAcrossLine, so the stored lines and the printed ones get the same widths.
void ExtendForTwoAcross(CurrentLabelRecord& label, int fontIndex) {
  for (int n = 1; n <= kPrintedLines; ++n) {
    std::string& line = label.Lines[static_cast<std::size_t>(n)];
    line = Extended(std::move(line), TwoAcrossWidth(fontIndex, n));
  }
}

bool ListFontAllowed(const PrintJobPlan& plan) {
  return plan.FontIndex != kFirstLineBig && plan.FontIndex != kTestAllFonts;
}

// The header has no line end of its own. The empty entry 0 comes right after it and supplies one,
// so the first name starts on the next line.
std::string ListStartBytes() { return std::string(kListHeader); }

std::string ListEntryBytes(const PrintJobPlan& plan, std::size_t at) {
  std::string bytes = std::string(kListIndent) + WithLineEnd(plan.Labels[at].Name);
  // Entries count from 0, so the first page closes after entry 54: the empty entry and 54 names.
  if ((at + 1) % kListLinesPerPage == 0) {
    bytes += WithLineEnd(kListFooter) + EmptyLines(kListGapAfterPage) + WithLineEnd(kListHeader);
  }
  return bytes;
}

std::string ListEndBytes() { return WithLineEnd(kListFooter); }

std::string FontTestHeadingBytes() {
  return WithLineEnd(std::string(escp::kBold) + std::string(34, ' ') + "The Pronset") + LineEnd();
}

std::string FontTestSampleBytes() {
  std::string bytes;
  for (int font = 0; font < kFontCount; ++font) bytes += FontSample(font);
  return bytes;
}

std::string LineEnd() { return std::string(escp::kLineEnd); }

std::string EmptyLines(int count) {
  std::string bytes;
  for (int n = 0; n < count; ++n) bytes += LineEnd();
  return bytes;
}

}  // namespace pronset
