#pragma once
// The filing menu: clear all labels, delete one, a new label, save, load.
#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kFilingMenuLine =
    "  ESC=Main  C)lear ALL Labels  D)elete Label  N)ew Label  S)ave  L)oad ";

extern const Menu kFilingMenu;

// Shows the menu and runs commands until one ends in the main menu.
// Leaves: always: to the main menu, on Enter, Esc or after a command that does not come back.
[[noreturn]] void FilingMenu(Program& p);

}  // namespace pronset
