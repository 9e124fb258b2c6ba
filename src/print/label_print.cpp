#include "print/label_print.h"

#include <string>

#include "core/control.h"
#include "print/escp.h"
#include "print/font_table.h"
#include "print/printer_channel.h"
#include "print/yes_no.h"
#include "screen/colours.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"

namespace pronset {

namespace {

constexpr std::size_t kColumnWidth = 29;
constexpr std::size_t kBigLineWidth = 17;
const std::string kPlainMargin(4, ' ');
const std::string kDoubleMargin(2, ' ');
const std::string kBigFirstLineMargin(1, ' ');
const std::string kGutter(13, ' ');
const std::string kBigFirstLineGutter(4, ' ');

std::string& LabelLine(Program& p, int n) { return p.CurrentLabel.Lines[static_cast<std::size_t>(n)]; }

bool FirstLineBig(const Program& p) { return p.PrintOptions.FontIndex == kFirstLineBig; }

void StartLabel(Program& p) {
  WriteToPrinter(p, p.PrintOptions.FontCodes);
  if (FirstLineBig(p)) WriteToPrinter(p, escp::kBold);
}

void EmptyLines(Program& p) {
  for (int n = 0; n < p.PrintOptions.Spaces; ++n) WriteLineToPrinter(p);
}

// One label per copy, each line as stored; a line "EOF" ends the label.
void PrintOneColumn(Program& p) {
  const std::string& margin = p.PrintOptions.FontIndex > 3 ? kDoubleMargin : kPlainMargin;
  for (int copy = 0; copy < p.PrintOptions.Copies; ++copy) {
    StartLabel(p);
    for (int n = 1; n <= 5; ++n) {
      WriteLineToPrinter(p, margin + LabelLine(p, n));
      // Double width off and bold on again: the next lines print small,
      // after two spaces that line them up with line 1.
      if (FirstLineBig(p)) {
        WriteToPrinter(p, escp::kDoubleWidthOff);
        WriteToPrinter(p, escp::kBold);
        WriteToPrinter(p, escp::kCancelOneLineWide);
        WriteToPrinter(p, "  ");
      }
      if (LabelLine(p, n) == "EOF") break;
    }
    EmptyLines(p);
  }
}

// Extends the line in place; a longer line is left whole.
const std::string& ExtendLine(Program& p, int n, std::size_t width) {
  std::string& line = LabelLine(p, n);
  if (line.size() < width) line.resize(width, ' ');
  return line;
}

std::string TwoColumnLine(Program& p, int n, bool pair) {
  const bool bigFirstLine = FirstLineBig(p) && n == 1;
  const std::string& line = ExtendLine(p, n, bigFirstLine ? kBigLineWidth : kColumnWidth);
  if (bigFirstLine) return kBigFirstLineMargin + line + (pair ? kBigFirstLineGutter + line : "");
  const std::string& margin = FirstLineBig(p) ? kDoubleMargin : kPlainMargin;
  return margin + line + (pair ? kGutter + line : "");
}

// Two copies per row; with an odd number of copies the last row holds one.
void PrintTwoColumns(Program& p) {
  for (int placed = 0; placed < p.PrintOptions.Copies; placed += 2) {
    const bool pair = placed + 1 < p.PrintOptions.Copies;
    StartLabel(p);
    for (int n = 1; n <= 5; ++n) {
      WriteToPrinter(p, TwoColumnLine(p, n, pair));
      if (FirstLineBig(p)) {
        WriteToPrinter(p, escp::kDoubleWidthOff);
        WriteToPrinter(p, escp::kCancelOneLineWide);
        WriteToPrinter(p, "  ");
      }
      WriteLineToPrinter(p);
    }
    EmptyLines(p);
  }
}

[[noreturn]] void RefuseWithoutLabel(Program& p) {
  ShowMessage(p, "NO PRINT: No Label(s) Found To Print !", kNoticePair, 18);
  ErrorTone(p);
  Pause(p, 1900);
  GoToMainMenu();
}

bool PrintConfirmed(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  HighClick(p);
  WriteAt(p, "CONFIRM PRINT (Y/n)? ", kNoticePair, 27, 1);
  ShowMouse(p);
  return AnsweredYes(p, true);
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
  if (!p.CurrentLabel.Present || p.CurrentLabel.FileName == "NONE") RefuseWithoutLabel(p);
  if (!PrintConfirmed(p)) GoToMainMenu();
  ShowPrinting(p);
  CheckPrinter(p);
  if (p.PrintOptions.TwoColumns && p.PrintOptions.Copies > 1) {
    PrintTwoColumns(p);
  } else {
    PrintOneColumn(p);
  }
  CheckPrinter(p);
  ActivateWindow(p, p.Windows.LabelWindow);
  GoToMainMenu();
}

}  // namespace pronset
