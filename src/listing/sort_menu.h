#pragma once
// The sort menu: all label files, or those whose names begin with typed characters.
#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kSortMenuLine = "           ESC=Main         S)tandard Sort       L)abel Sort  ";

// Shows the menu and runs one choice at a time until Esc, which goes to
// the main menu.
extern const Menu kSortMenu;

[[noreturn]] void SortMenu(Program& p);

}  // namespace pronset
