#pragma once
// The sort menu: all label files, or those whose names begin with typed characters.
#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kSortMenuLine = "           ESC=Main         S)tandard Sort       L)abel Sort  ";

extern const Menu kSortMenu;

// Shows the menu and runs one choice at a time until Esc, which goes to
// the main menu.
// Leaves: always: to the main menu, on Esc or a loaded pick.
[[noreturn]] void SortMenu(Program& p);

}  // namespace pronset
