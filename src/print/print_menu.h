#pragma once
// The print menu and the second menu behind its A.
#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kPrintMenuLine =
    " ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?";
inline constexpr const char* kAllPrintMenuLine =
    "       ESC=Main     A)ll Labels Shown On Display     F)rom ? To ? ";

// Every way out of it ends in the main menu, directly or through a job.
extern const Menu kPrintMenu;
extern const Menu kAllPrintMenu;

[[noreturn]] void PrintMenu(Program& p);

// A)ll Labels Shown On Display or F)rom ? To ?, after the multi-column rule.
[[noreturn]] void AllPrintMenu(Program& p);

}  // namespace pronset
