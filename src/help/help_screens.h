#pragma once
// The information screen, the help menu and the help pager.
#include <array>
#include <string>

#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

// The maker's postal address on the information screen, at most 33 characters a line.
inline constexpr std::array<const char*, 3> kAddressLines = {"  12 Quire Court, Inkwell Lane", "  Papermill Green",
                                                             "  Stationery County  PM1 2LB"};

inline constexpr const char* kHelpMenuLine = "             ESC=Main        H)elp Listing        P)roduct Info";
inline constexpr const char* kPageBreakLine = "--------ANY KEY TO CONTINUE-------";

extern const Menu kHelpMenu;

// Shows the maker's address until a key or a click; returns to the caller.
void ShowInfoScreen(Program& p);

// The help menu; ends in the main menu.
// Leaves: always: to the main menu, on Enter or Esc or a loaded pick.
[[noreturn]] void HelpMenu(Program& p);

// Shows the help file page by page in the right-hand panel.
// Leaves: to the main menu when a click at the listing's page pause, which ends the text, loads a name.
void ShowHelpText(Program& p);

}  // namespace pronset
