#pragma once
// The whole desktop drawn again: banner, panels, title panel, listing and
// label box. The C)lean command, and the print jobs when they end.
#include "state/program.h"

namespace pronset {

void RedrawDesktop(Program& p);

}  // namespace pronset
