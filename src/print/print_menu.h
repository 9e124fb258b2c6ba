#pragma once
// The print menu and the second menu behind its A.
#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kPrintMenuLine =
    " ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?";
inline constexpr const char* kAllPrintMenuLine = "       ESC=Main     A)ll Labels Shown On Display     F)rom ? To ? ";

extern const Menu kPrintMenu;
extern const Menu kAllPrintMenu;

// The print menu: P, S and A start their jobs after the print-mode rules.
// Leaves: always: to the main menu, directly or through the job it starts.
[[noreturn]] void PrintMenu(Program& p);

// A)ll Labels Shown On Display or F)rom ? To ?, after the multi-column rule.
// Leaves: always: to the main menu, directly or through the job it starts.
[[noreturn]] void AllPrintMenu(Program& p);

}  // namespace pronset
