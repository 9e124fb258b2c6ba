#pragma once
// The printing loop shared by the all-labels and range jobs, and the way
// those jobs end.
#include <span>
#include <string>

#include "state/program.h"

namespace pronset {

// "Printing Label:  " and the name on row 10 of the list window.
void ShowPrintingLabel(Program& p, const std::string& name);

// Prints the label files of `names` (at least one), the whole list once per
// copy, one or two labels a row. Each file's lines are read into the
// label's slots 1 to 5 (the right-hand label of a pair into 7 to 11); a
// file that cannot be opened prints as a label of empty lines. A key
// waiting after a row ends the whole run and is left waiting.
void PrintLabelRun(Program& p, std::span<const std::string> names);

// The printer check after a run, the label on display read back from its
// file (also when the check fails), the desktop redrawn, the main menu.
// Leaves: always: to the main menu.
[[noreturn]] void EndLabelJob(Program& p);

}  // namespace pronset
