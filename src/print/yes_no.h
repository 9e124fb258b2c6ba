#pragma once
#include "state/program.h"

namespace pronset {

// The answer to a yes/no question shown on the message line, read with
// ReadYesNo: a left click is yes, a right click (which wins when both
// buttons are down) is no, and the middle button alone answers as ENTER
// does. Y and y are yes, ENTER is yes only when `enterIsYes`, and ESC, N
// and n are no.
bool AnsweredYes(Program& p, bool enterIsYes);

}  // namespace pronset
