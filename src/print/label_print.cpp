#include "print/label_print.h"

#include <string>
#include <string_view>

#include "print/escp.h"
#include "print/job_prompts.h"
#include "print/label_layout.h"
#include "print/printer_channel.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"

namespace pronset {

namespace {

void StartLabel(Program& p) {
  WriteToPrinter(p, p.PrintOptions.FontCodes);
  if (FirstLineBig(p)) WriteToPrinter(p, escp::kBold);
}

// One label per copy, each line as stored; a line "EOF" ends the label.
void PrintOneColumn(Program& p) {
  const std::string_view margin = p.PrintOptions.FontIndex > 3 ? kDoubleMargin : kPlainMargin;
  for (int copy = 0; copy < p.PrintOptions.Copies; ++copy) {
    StartLabel(p);
    for (int n = 1; n <= 5; ++n) {
      WriteToPrinter(p, margin);
      WriteLineToPrinter(p, LabelSlot(p, n));
      // Double width off and bold on again: the next lines print small,
      // after two spaces that line them up with line 1.
      if (FirstLineBig(p)) {
        WriteToPrinter(p, escp::kDoubleWidthOff);
        WriteToPrinter(p, escp::kBold);
        WriteToPrinter(p, escp::kCancelOneLineWide);
        WriteToPrinter(p, "  ");
      }
      if (LabelSlot(p, n) == "EOF") break;
    }
    WriteEmptyLines(p, p.PrintOptions.Spaces);
  }
}

// Line n of a row of two copies (or of the last, single one), extended in place.
void WriteTwoColumnLine(Program& p, int n, bool pair) {
  const bool bigFirstLine = FirstLineBig(p) && n == 1;
  const std::string& line = ExtendSlot(p, n, bigFirstLine ? kBigLineWidth : kColumnWidth);
  const std::string_view margin = bigFirstLine ? kBigFirstLineMargin : FirstLineBig(p) ? kDoubleMargin : kPlainMargin;
  WriteToPrinter(p, margin);
  WriteToPrinter(p, line);
  if (!pair) return;
  WriteToPrinter(p, bigFirstLine ? kBigFirstLineGutter : kGutter);
  WriteToPrinter(p, line);
}

// Two copies per row; with an odd number of copies the last row holds one.
void PrintTwoColumns(Program& p) {
  for (int placed = 0; placed < p.PrintOptions.Copies; placed += 2) {
    const bool pair = placed + 1 < p.PrintOptions.Copies;
    StartLabel(p);
    for (int n = 1; n <= 5; ++n) {
      WriteTwoColumnLine(p, n, pair);
      if (FirstLineBig(p)) {
        WriteToPrinter(p, escp::kDoubleWidthOff);
        WriteToPrinter(p, escp::kCancelOneLineWide);
        WriteToPrinter(p, "  ");
      }
      WriteLineToPrinter(p);
    }
    WriteEmptyLines(p, p.PrintOptions.Spaces);
  }
}

void ShowPrinting(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  p.host.console.WriteLine("                         Setting / Printing Label...");
  ShowMouse(p);
  HighClick(p);
  Pause(p, 600);
}

}  // namespace

void PrintCurrentLabel(Program& p) {
  if (!p.CurrentLabel.Present || p.CurrentLabel.FileName == "NONE") RefuseNothingToPrint(p);
  if (!PrintConfirmed(p)) GoToMainMenu();
  ShowPrinting(p);
  BeginPrinterJob(p, p.CurrentLabel.FileName);
  CheckPrinter(p);
  if (p.PrintOptions.TwoColumns && p.PrintOptions.Copies > 1) {
    PrintTwoColumns(p);
  } else {
    PrintOneColumn(p);
  }
  CheckPrinter(p);
  EndPrinterJob(p);
  ActivateWindow(p, p.Windows.LabelWindow);
  GoToMainMenu();
}

}  // namespace pronset
