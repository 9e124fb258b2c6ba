#pragma once
#include "setup/setup_program.h"

namespace setup {

// Shows the menu and carries out one choice after the other: 1 to 4 each
// change one value by a step and show the menu again, 5 saves and leaves,
// 6 and Esc leave without saving. Returns once the program has left.
void SetupMenu(SetupProgram& s);

}  // namespace setup
