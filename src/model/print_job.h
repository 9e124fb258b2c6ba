#pragma once
// A print job as a plain value: which labels in which order with their
// five lines, how many copies, one or two across, which font, the job's
// kind and title; and the ESC/P bytes made from it. Nothing here draws,
// waits or writes to the printer: the print screens send these bytes
// between their printer checks, another printer may lay the same plan out
// in a way of its own.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/dos_files.h"
#include "model/directory.h"
#include "model/label.h"
#include "model/print_options.h"

namespace pronset {

// The jobs of the print menu.
enum class PrintJobKind { CurrentLabel, AllLabels, LabelRange, LabelList, FontTest };

inline constexpr int kPrintedLines = 5;  // the lines of a label a job prints

// One label of a job: its name and its five lines as the job prints them.
struct PlannedLabel {
  std::string Name;
  std::array<std::string, kPrintedLines> Lines{};
};

// A whole print job. For the list of labels, Labels holds the listed names
// (lines empty), from the directory's empty first entry on; the font test
// holds none.
struct PrintJobPlan {
  PrintJobKind Kind = PrintJobKind::CurrentLabel;
  std::string Title;                 // the job's title, "pronset4: " goes before it
  std::vector<PlannedLabel> Labels;  // in print order
  int Copies = 1;                    // of each label (of the whole list for a run)
  bool TwoAcross = false;            // two labels side by side in a row
  int FontIndex = 0;                 // into FontTable, 9 a font test left standing
  std::string FontCodes;             // the ESC/P codes that switch the font on
  int Spaces = 1;                    // empty lines after each row of labels
};

// One row of a run of label files: the left label and, two across, the
// one beside it (indices into Labels); the first row of a pass clears the
// list window where the names are shown.
struct PrintRow {
  std::size_t Left = 0;
  std::optional<std::size_t> Right;
  bool StartsPass = false;
};

// The line widths of a row: a plain line and a line in double width.
constexpr std::size_t kColumnWidth = 29;
constexpr std::size_t kBigLineWidth = 17;

// The titles of the jobs as the printer queue shows them.
std::string RangeJobTitle(const std::string& first, const std::string& last);
inline constexpr std::string_view kAllLabelsTitle = "all labels";
inline constexpr std::string_view kLabelListTitle = "list of labels";
inline constexpr std::string_view kFontTestTitle = "font test";

// A label file as a run prints it: its first five lines as stored (each
// cut to what a slot keeps); a file that cannot be opened, or lines beyond
// its end, print as empty lines.
PlannedLabel ReadPlannedLabel(host::DosFiles& files, const std::string& name);

// The label files of `names` as ReadPlannedLabel reads them, in order.
std::vector<PlannedLabel> ReadPlannedLabels(host::DosFiles& files, std::span<const std::string> names);

// P)rint Current: the label on display, Copies of it, two across only when
// two columns are set and there is more than one copy.
PrintJobPlan PlanCurrentLabel(const CurrentLabelRecord& label, const PrintOptionsRecord& options);

// All labels or a range: the labels given, the whole list once per copy.
PrintJobPlan PlanLabelRun(PrintJobKind kind, std::string title, std::vector<PlannedLabel> labels,
                          const PrintOptionsRecord& options);

// The list of labels: the directory's entries from the empty first one on.
PrintJobPlan PlanLabelList(const LabelDirectoryRecord& directory, const PrintOptionsRecord& options);

// The test of all fonts.
PrintJobPlan PlanFontTest();

// The rows of a run, in print order. A lone label with a copy still to
// come prints as a pair: two copies in one row.
std::vector<PrintRow> PlanRows(const PrintJobPlan& plan);

// The bytes of one row of a run: each line starts with the font codes and
// ends in CR LF, then Spaces empty lines.
std::string RowBytes(const PrintJobPlan& plan, const PrintRow& row);

// The label on display's job between its two printer checks: one label a
// copy (a line "EOF" ends it), or two copies a row.
std::string CurrentLabelBytes(const PrintJobPlan& plan);

// The label on display's lines as a two-across job prints them: extended
// with spaces to their widths (line 1 of First Line Big to 17, the others
// to 29), never cut.
void ExtendForTwoAcross(CurrentLabelRecord& label, int fontIndex);

// The list job's font: First Line Big and a font test left standing are
// not allowed, and the list prints in the printer's reset state.
bool ListFontAllowed(const PrintJobPlan& plan);

// The list's first header, the bytes of listed entry `at` (0 for the
// empty one, with the page's footer, gap and next header after every 55
// names), and the last footer.
std::string ListStartBytes();
std::string ListEntryBytes(const PrintJobPlan& plan, std::size_t at);
std::string ListEndBytes();

// The font test page's heading, and its sample line in each font.
std::string FontTestHeadingBytes();
std::string FontTestSampleBytes();

// CR LF, and `count` of them.
std::string LineEnd();
std::string EmptyLines(int count);

}  // namespace pronset
