#pragma once
// The whole desktop drawn again: banner, panels, title panel, listing and
// label box. The C)lean command, and the print jobs when they end.
#include "state/program.h"

namespace pronset {

// Leaves: to the main menu when a click at the listing's page pause loads a name.
void RedrawDesktop(Program& p);

}  // namespace pronset
