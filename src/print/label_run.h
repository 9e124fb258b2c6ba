#pragma once
// The printing loop shared by the all-labels and range jobs, and the way
// those jobs end.
#include <string>

#include "model/print_job.h"
#include "state/program.h"

namespace pronset {

// "Printing Label:  " and the name on row 10 of the list window.
void ShowPrintingLabel(Program& p, const std::string& name);

// Prints the plan's rows, showing each name as its row is printed, and
// returns how many were printed. A key waiting after a row ends the whole
// run and is left waiting.
std::size_t PrintLabelRun(Program& p, const PrintJobPlan& plan);

// The printer check after a run (a sheet printer takes the labels of the
// rows printed just before it), the label on display read back from its
// file (also when the check fails: edits not saved before the job are
// lost, as its question said), the desktop redrawn, the main menu.
// Leaves: always: to the main menu.
[[noreturn]] void EndLabelJob(Program& p, const PrintJobPlan& plan, std::size_t rowsPrinted);

}  // namespace pronset
