#pragma once
// The redefine menu: font, width, copies, spaces, reset, and the edit of
// one line of the label.
#include <optional>
#include <string>

#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kRedefineMenuLine =
    "   ESC=Main   F)ont   W)idth   < Copies >   - Spaces +  E)dit  R)eset ";

extern const Menu kRedefineMenu;

// Runs until Enter or Esc, or until a single-line edit has ended; then
// control goes to the main menu.
// Leaves: always: to the main menu, on Enter or Esc or after a single-line edit.
[[noreturn]] void RedefineMenu(Program& p);

// The reply to the line question: nothing for a blank line, otherwise its
// first word as a whole number (saturated far outside 0..5), or 0 when
// that word is not a whole number.
std::optional<long> ReadLineNumberReply(const std::string& line);

}  // namespace pronset
