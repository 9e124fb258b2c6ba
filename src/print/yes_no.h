#pragma once
#include "core/program.h"

namespace pronset {

// The answer to a yes/no question shown on the message line: waits for a
// key or a click. A left click is yes; a right click (which wins when both
// buttons are down) or a click of the middle button alone is no. Without a
// click the key is read with ReadAnswerKey: Y and y are yes, ENTER is yes
// only when `enterIsYes`, and ESC, N and n are no.
bool AnsweredYes(Program& p, bool enterIsYes);

}  // namespace pronset
