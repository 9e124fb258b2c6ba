// The S)end Label List To Printer job: the names of the directory, one a
// line, in pages of 55 lines between a header and a footer.
#include "desktop/desktop.h"
#include "model/print_job.h"
#include "model/sheet_job.h"
#include "print/job_prompts.h"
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

// The fonts of the label jobs only: First Line Big, and a font test left
// standing, print the list in the printer's reset state.
void SendListFont(Program& p, const PrintJobPlan& plan) {
  if (ListFontAllowed(plan)) {
    WriteToPrinter(p, plan.FontCodes);
  } else {
    FontNotAllowedNotice(p);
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
// the last or until a key is waiting; returns how many entries printed.
std::size_t PrintNames(Program& p, const PrintJobPlan& plan) {
  WriteToPrinter(p, ListStartBytes());
  std::size_t at = 0;
  while (at < plan.Labels.size()) {
    WriteToPrinter(p, ListEntryBytes(plan, at));
    ++at;
    if (at < plan.Labels.size()) ShowPrintingLabel(p, plan.Labels[at].Name);
    if (p.host.keyboard.KeyPressed()) break;
  }
  WriteToPrinter(p, ListEndBytes());
  return at;
}

}  // namespace

void PrintLabelList(Program& p) {
  ConfirmPrint(p);
  const PrintJobPlan plan = PlanLabelList(p.LabelDirectory, p.PrintOptions);
  BeginPrinterJob(p, plan.Title);
  CheckPrinter(p);
  SendListFont(p, plan);
  ShowListPrinting(p);
  const std::size_t listed = PrintNames(p, plan);
  if (PrinterTakesLabelJobs(p)) HandJobToSheetPrinter(p, SheetJobOfList(plan, listed));
  CheckPrinter(p);
  WriteLineToPrinter(p);
  EndPrinterJob(p);
  Pause(p, 500);
  RedrawDesktop(p);
  GoToMainMenu();
}

}  // namespace pronset
