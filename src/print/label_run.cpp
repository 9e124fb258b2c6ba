#include "print/label_run.h"

#include <memory>
#include <optional>

#include "desktop/desktop.h"
#include "label/panels.h"
#include "print/escp.h"
#include "print/font_table.h"
#include "print/label_layout.h"
#include "print/printer_channel.h"
#include "screen/windows.h"
#include "state/control.h"
#include "storage/label_file.h"

namespace pronset {

namespace {

constexpr int kRightSlots = 6;  // slot n + 6 holds line n of the right-hand label

// A label file of the run, read line by line as its row is printed.
class RunLabel {
 public:
  RunLabel(Program& p, const std::string& name) : file_(p.host.files.OpenText(name)) {}
  // The next line; a missing file, or a line beyond its end, reads as empty.
  std::string NextLine() {
    if (!file_) return {};
    return file_->Reader().ReadLine(kFileLineKept);
  }

 private:
  std::unique_ptr<host::TextFile> file_;
};

// The lines that print double width in a row of one label.
bool IsBigLine(const Program& p, int n) {
  return IsDoubleSizeFont(p.PrintOptions.FontIndex) || (FirstLineBig(p) && n == 1);
}

// Every line starts with the font codes; for First Line Big the lines
// after the first switch double width off again, and all stay bold.
void StartRunLine(Program& p, int n) {
  WriteToPrinter(p, p.PrintOptions.FontCodes);
  if (!FirstLineBig(p)) return;
  if (n >= 2) {
    WriteToPrinter(p, escp::kDoubleWidthOff);
    WriteToPrinter(p, escp::kCancelOneLineWide);
  }
  WriteToPrinter(p, escp::kBold);
}

void WriteSingleLine(Program& p, int n) {
  const bool big = IsBigLine(p, n);
  WriteToPrinter(p, big ? kDoubleMargin : kPlainMargin);
  WriteLineToPrinter(p, ExtendSlot(p, n, big ? kBigLineWidth : kColumnWidth));
}

void WritePairLine(Program& p, int n) {
  WriteToPrinter(p, kPlainMargin);
  WriteToPrinter(p, ExtendSlot(p, n, kColumnWidth));
  WriteToPrinter(p, kGutter);
  WriteLineToPrinter(p, ExtendSlot(p, n + kRightSlots, kColumnWidth));
}

// One row: the left label alone, or with `right` beside it.
void PrintRow(Program& p, const std::string& left, const std::string* right) {
  ShowPrintingLabel(p, left);
  RunLabel leftFile(p, left);
  std::optional<RunLabel> rightFile;
  if (right != nullptr) {
    rightFile.emplace(p, *right);
    ShowPrintingLabel(p, *right);
  }
  for (int n = 1; n <= 5; ++n) {
    StartRunLine(p, n);
    LabelSlot(p, n) = leftFile.NextLine();
    if (rightFile) {
      LabelSlot(p, n + kRightSlots) = rightFile->NextLine();
      WritePairLine(p, n);
    } else {
      WriteSingleLine(p, n);
    }
  }
  WriteEmptyLines(p, p.PrintOptions.Spaces);
}

void RestoreDisplayedLabel(Program& p) {
  if (p.CurrentLabel.Present) {
    ReloadLabel(p);
  } else {
    ClearLabelLines(p);
  }
}

}  // namespace

void ShowPrintingLabel(Program& p, const std::string& name) {
  host::TextConsole& console = p.host.console;
  ActivateWindow(p, p.Windows.ListWindow);
  console.GotoXY(2, 10);
  console.ClearToEndOfRow();
  console.Write("Printing Label:  " + name);
}

void PrintLabelRun(Program& p, std::span<const std::string> names) {
  const PrintOptionsRecord& options = p.PrintOptions;
  for (int pass = 1; pass <= options.Copies; ++pass) {
    ActivateWindow(p, p.Windows.ListWindow);
    p.host.console.ClearWindow();
    for (std::size_t at = 0; at < names.size();) {
      // A lone label with a pass still to come prints as a pair: two passes in one row.
      const bool lone = options.TwoColumns && names.size() == 1 && pass + 1 <= options.Copies;
      const bool pair = lone || (options.TwoColumns && at + 1 < names.size());
      if (lone) ++pass;
      PrintRow(p, names[at], pair ? &names[lone ? at : at + 1] : nullptr);
      at += pair ? 2 : 1;
      if (p.host.keyboard.KeyPressed()) return;
    }
  }
}

void EndLabelJob(Program& p) {
  const bool ready = PrinterCheckPassed(p);
  EndPrinterJob(p);
  RestoreDisplayedLabel(p);
  if (!ready) GoToMainMenu();
  RedrawDesktop(p);
  GoToMainMenu();
}

}  // namespace pronset
