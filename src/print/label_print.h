#pragma once
// Printing the label on display, one label under the other or two side by
// side.
#include "state/program.h"

namespace pronset {

// The P)rint Current job: refuses when no label with a file is on display,
// asks "CONFIRM PRINT (Y/n)? ", prints Copies labels between two printer
// checks, and goes to the main menu. In two columns the label's lines are
// extended with spaces, and keep them.
// Leaves: always: to the main menu, when the job ends or is refused.
[[noreturn]] void PrintCurrentLabel(Program& p);

}  // namespace pronset
