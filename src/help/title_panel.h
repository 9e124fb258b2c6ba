#pragma once
#include "state/program.h"

namespace pronset {

// The maker's line under the product name; at most 33 characters.
inline constexpr const char* kMakerLine = "  Made by the Pronset label team";

// The title panel of the desktop, with its black shadow.
void DrawTitlePanel(Program& p);

}  // namespace pronset
