#pragma once
#include "state/program.h"

namespace pronset {

// Offers the test of all fonts and, after ENTER (or a right click) and a
// second key, prints one sample line in each font between three printer
// checks. Ends with font 0 (Draft Mode) unless a failing check abandons
// it, which leaves FontIndex 9 and FontCodes as they were.
// Leaves: to the main menu when a printer check fails.
void RunFontTest(Program& p);

}  // namespace pronset
