#include "print/print_jobs.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/cp437.h"
#include "labelfile/name_range.h"
#include "model/print_job.h"
#include "print/job_prompts.h"
#include "print/label_run.h"
#include "print/printer_channel.h"
#include "screen/colours.h"
#include "screen/hot_spots.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"
#include "storage/file_names.h"

namespace pronset {

namespace {

constexpr std::size_t kBoundLength = 12;
constexpr std::string_view kFromPrompt = "Print From Label: ";
constexpr std::string_view kToPrompt = "Print To Label: ";
constexpr int kFromColumn = 5;
constexpr int kToColumn = 40;
constexpr int kCentringWidth = 54;

// A prompt of the range, written after what the message line already
// holds, or on a cleared one.
void ShowPrompt(Program& p, std::string_view prompt, int column, bool clearFirst) {
  HideMouse(p);
  if (clearFirst) {
    ClearMessageLine(p);
  } else {
    ActivateWindow(p, p.Windows.MessageLine);
  }
  WriteAt(p, std::string(prompt), kNoticePair, column, 1);
  HighClick(p);
  ShowMouse(p);
}

// A bound typed at the cursor (up to 12 characters, echoed), or by a click
// through the hot-spot map, where a listed name becomes the bound.
// Leaves: to the main menu when a click loads a listed name.
void ReadBound(Program& p, std::string& bound, ClickScreen screen) {
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) {
    HotSpotKey(p, screen);
  } else {
    bound = p.host.console.ReadLine(p.host.keyboard, kBoundLength);
  }
}

// A typed bound has been echoed; a picked one is written after its prompt.
void ShowPickedBound(Program& p, const std::string& bound, std::string_view prompt, int column) {
  if (!p.Dialogue.PickedFromList) return;
  p.Dialogue.PickedFromList = false;
  HideMouse(p);
  ActivateWindow(p, p.Windows.MessageLine);
  WriteAt(p, bound, kNoticePair, column + static_cast<int>(prompt.size()), 1);
  ShowMouse(p);
}

// The two bounds, in capitals and in order, into RangeFirst and RangeLast.
// No first bound goes to the main menu; no last bound is the first.
// Leaves: to the main menu without a first name, or when a click loads a listed name.
void AskRangeBounds(Program& p) {
  p.Dialogue.RangeFirst.clear();
  p.Dialogue.RangeLast.clear();
  p.Dialogue.PickedFromList = false;
  ShowPrompt(p, kFromPrompt, kFromColumn, true);
  ReadBound(p, p.Dialogue.RangeFirst, ClickScreen::RangeFromPrompt);
  if (IsNoName(p.Dialogue.RangeFirst)) GoToMainMenu();
  p.Dialogue.RangeFirst = host::PcCapitals(p.Dialogue.RangeFirst);
  ShowPickedBound(p, p.Dialogue.RangeFirst, kFromPrompt, kFromColumn);
  ShowPrompt(p, kToPrompt, kToColumn, false);
  ReadBound(p, p.Dialogue.RangeLast, ClickScreen::RangeToPrompt);
  if (IsNoName(p.Dialogue.RangeLast)) p.Dialogue.RangeLast = p.Dialogue.RangeFirst;
  p.Dialogue.RangeLast = host::PcCapitals(p.Dialogue.RangeLast);
  ShowPickedBound(p, p.Dialogue.RangeLast, kToPrompt, kToColumn);
  HighClick(p);
  Pause(p, 500);
  NameRange range = OrderedNameRange(p.Dialogue.RangeFirst, p.Dialogue.RangeLast);
  p.Dialogue.RangeFirst = std::move(range.first);
  p.Dialogue.RangeLast = std::move(range.last);
}

// The label files whose names lie between the bounds, compared byte by byte.
std::vector<std::string> RangeSelection(const Program& p) {
  return NamesInRange(DirectoryLabels(p.LabelDirectory), NameRange{p.Dialogue.RangeFirst, p.Dialogue.RangeLast});
}

// Leaves: always: to the main menu.
[[noreturn]] void RefuseNoMatches(Program& p) {
  ShowMessage(p, "NO PRINT: No Matches Found To Print !", kNoticePair, 20);
  ErrorTone(p);
  Pause(p, 1900);
  GoToMainMenu();
}

// "Sorting From  A  To  B..." and the like, centred, for a second.
void ShowRangeLine(Program& p, std::string_view action) {
  const std::size_t bounds = p.Dialogue.RangeFirst.size() + p.Dialogue.RangeLast.size();
  const std::size_t indent = bounds < kCentringWidth ? (kCentringWidth - bounds) / 2 : 0;
  HideMouse(p);
  ClearMessageLine(p);
  p.host.console.Write(std::string(indent, ' ') + std::string(action) + p.Dialogue.RangeFirst + "  To  " +
                       p.Dialogue.RangeLast + "...");
  ShowMouse(p);
  Pause(p, 1000);
}

}  // namespace

void PrintAllLabels(Program& p) {
  ConfirmPrint(p);
  AskSaveBeforePrint(p);
  // Read after the save question: a label saved there is one of the run.
  const PrintJobPlan plan =
      PlanLabelRun(PrintJobKind::AllLabels, std::string(kAllLabelsTitle),
                   ReadPlannedLabels(p.host.files, DirectoryLabels(p.LabelDirectory)), p.PrintOptions);
  BeginPrinterJob(p, plan.Title);
  CheckPrinter(p);
  HideMouse(p);
  ClearMessageLine(p);
  HighClick(p);
  p.host.console.WriteLine("                           Printing All Labels");
  ShowMouse(p);
  ShowStopHint(p);
  const std::size_t rowsPrinted = PrintLabelRun(p, plan);
  EndLabelJob(p, plan, rowsPrinted);
}

void PrintLabelRange(Program& p) {
  AskRangeBounds(p);
  const std::vector<std::string> selected = RangeSelection(p);
  if (selected.empty()) RefuseNoMatches(p);
  ConfirmPrint(p);
  AskSaveBeforePrint(p);
  ShowRangeLine(p, "Sorting From  ");
  ShowRangeLine(p, "Printing From  ");
  const PrintJobPlan plan =
      PlanLabelRun(PrintJobKind::LabelRange, RangeJobTitle(p.Dialogue.RangeFirst, p.Dialogue.RangeLast),
                   ReadPlannedLabels(p.host.files, selected), p.PrintOptions);
  BeginPrinterJob(p, plan.Title);
  CheckPrinter(p);
  ShowStopHint(p);
  const std::size_t rowsPrinted = PrintLabelRun(p, plan);
  EndLabelJob(p, plan, rowsPrinted);
}

}  // namespace pronset
