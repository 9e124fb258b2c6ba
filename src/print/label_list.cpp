// The S)end Label List To Printer job: the names of the directory, one a
// line, in pages of 55 lines between a header and a footer.
#include <string_view>

#include "desktop/desktop.h"
#include "print/job_prompts.h"
#include "print/label_layout.h"
#include "print/label_run.h"
#include "print/print_jobs.h"
#include "print/printer_channel.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"

namespace pronset {

namespace {

constexpr int kLinesPerPage = 55;
constexpr int kGapAfterPage = 9;
constexpr std::string_view kListHeader = "------------ The Pronset ------------";
constexpr std::string_view kListFooter = "-------------------------------------";
constexpr std::string_view kNameIndent = "     ";

// The fonts of the label jobs only: First Line Big, and a font test left
// standing, print the list in the printer's reset state.
void SendListFont(Program& p) {
  const int font = p.PrintOptions.FontIndex;
  if (font == 5 || font == 9) {
    FontNotAllowedNotice(p);
  } else {
    WriteToPrinter(p, p.PrintOptions.FontCodes);
  }
}

void ShowListPrinting(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  HighClick(p);
  p.host.console.WriteLine("                       Sorting / Printing List...");
  ShowMouse(p);
  ShowStopHint(p);
  ActivateWindow(p, p.Windows.ListWindow);
  p.host.console.ClearWindow();
}

// The names from entry 1 (the empty one, printed after the header) until
// the last or until a key is waiting.
void PrintNames(Program& p) {
  const LabelDirectoryRecord& directory = p.LabelDirectory;
  WriteToPrinter(p, kListHeader);
  int onPage = 0;
  for (int entry = 1; entry <= directory.Count; ++entry) {
    WriteToPrinter(p, kNameIndent);
    WriteLineToPrinter(p, directory.Names[static_cast<std::size_t>(entry)]);
    if (++onPage == kLinesPerPage) {
      WriteLineToPrinter(p, kListFooter);
      WriteEmptyLines(p, kGapAfterPage);
      WriteLineToPrinter(p, kListHeader);
      onPage = 0;
    }
    if (entry < directory.Count) ShowPrintingLabel(p, directory.Names[static_cast<std::size_t>(entry + 1)]);
    if (p.host.keyboard.KeyPressed()) break;
  }
  WriteLineToPrinter(p, kListFooter);
}

}  // namespace

void PrintLabelList(Program& p) {
  ConfirmPrint(p);
  BeginPrinterJob(p, "list of labels");
  CheckPrinter(p);
  SendListFont(p);
  ShowListPrinting(p);
  PrintNames(p);
  CheckPrinter(p);
  WriteLineToPrinter(p);
  EndPrinterJob(p);
  Pause(p, 500);
  RedrawDesktop(p);
  GoToMainMenu();
}

}  // namespace pronset
