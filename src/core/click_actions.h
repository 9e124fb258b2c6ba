#pragma once
// Hands the screens a click can start to the click map below them.
#include "state/program.h"

namespace pronset {

void HandInClickActions(Program& p);

}  // namespace pronset
