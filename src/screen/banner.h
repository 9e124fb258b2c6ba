#pragma once
#include "state/program.h"

namespace pronset {

// The blue desktop with its banner rows 1 and 25; FullScreen must be current.
void DrawBanner(Program& p);

}  // namespace pronset
