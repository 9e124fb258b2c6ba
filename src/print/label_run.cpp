/*
 * Sends the rows of a plan to the printer until the plan ends or a key is waiting, then closes the
 * job. The count that PrintLabelRun returns has to be passed to EndLabelJob, which cuts the sheet
 * printer's job to the same rows.
 */
#include "print/label_run.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "desktop/desktop.h"
#include "model/sheet_job.h"
#include "panels/panels.h"
#include "print/printer_channel.h"
#include "screen/windows.h"
#include "state/control.h"
#include "storage/label_file.h"

namespace pronset {

namespace {

// Shows the row's names: the left label's, then the right one's.
void ShowRowNames(Program& p, const PrintJobPlan& plan, const PrintRow& row) {
  ShowPrintingLabel(p, plan.Labels[row.Left].Name);
  if (row.Right) ShowPrintingLabel(p, plan.Labels[*row.Right].Name);
}

void RestoreDisplayedLabel(Program& p) {
  if (p.CurrentLabel.Present) {
    ReloadLabel(p);
  } else {
    // Without a label present there is nothing to reload, so the lines are emptied.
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

std::size_t PrintLabelRun(Program& p, const PrintJobPlan& plan) {
  std::size_t printed = 0;
  RowCursor cursor;
  while (const std::optional<PrintRow> next = NextRow(plan, cursor)) {
    const PrintRow& row = *next;
    if (row.StartsPass) {
      ActivateWindow(p, p.Windows.ListWindow);
      p.host.console.ClearWindow();
    }
    ShowRowNames(p, plan, row);
    WriteToPrinter(p, RowBytes(plan, row));
    ++printed;
    // Tested after the row is sent and counted, so a key already waiting at the start still lets
    // one row through.
    if (p.host.keyboard.KeyPressed()) break;
  }
  return printed;
}

void EndLabelJob(Program& p, const PrintJobPlan& plan, std::size_t rowsPrinted) {
  if (PrinterTakesLabelJobs(p)) {
    const std::vector<PrintRow> rows = PlanRows(plan);
    // A run stopped after 3 of 10 rows hands over the first 3. The min keeps the count within the
    // list, as first() must not be asked for more than there is.
    HandJobToSheetPrinter(p, SheetJobOfRun(plan, std::span(rows).first(std::min(rowsPrinted, rows.size()))));
  }
  // The result is kept and acted on later, because CheckPrinter would leave at once, before the
  // job is ended and the label restored.
  const bool ready = PrinterCheckPassed(p);
  EndPrinterJob(p);
  RestoreDisplayedLabel(p);
  if (!ready) GoToMainMenu();
  RedrawDesktop(p);
  GoToMainMenu();
}

}  // namespace pronset
