/*
 * Prints the label on display as one job: refusal and confirmation come first, then a plan made
 * from the label and the print options, then its rows between two printer checks. Each path ends
 * in the main menu, and a failing check gets there without reaching EndPrinterJob.
 */
#include "print/label_print.h"

#include "model/print_job.h"
#include "model/sheet_job.h"
#include "print/job_prompts.h"
#include "print/printer_channel.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"

namespace pronset {

namespace {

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
  const PrintJobPlan plan = PlanCurrentLabel(p.CurrentLabel, p.PrintOptions);
  BeginPrinterJob(p, plan.Title);
  CheckPrinter(p);
  for (int row = 0; row < CurrentLabelRowCount(plan); ++row) WriteToPrinter(p, CurrentLabelRowBytes(plan, row));
  // The label's own lines are padded only now, after the rows have been written from the plan.
  if (plan.TwoAcross) ExtendForTwoAcross(p.CurrentLabel, plan.FontIndex);
  // Handed over ahead of the last check, so the status is read after all output.
  if (PrinterTakesLabelJobs(p)) HandJobToSheetPrinter(p, SheetJobOfCurrentLabel(plan));
  CheckPrinter(p);
  EndPrinterJob(p);
  ActivateWindow(p, p.Windows.LabelWindow);
  GoToMainMenu();
}

}  // namespace pronset
