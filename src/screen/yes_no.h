#pragma once
// The answer to a yes/no question, by key or by click.
#include <cstdint>

#include "state/program.h"

namespace pronset {

// Waits with WaitKeyOrClick. A left click answers 'Y' and a right click 'N'
// (the right button wins when both are down); the middle button alone gives
// Enter, the question's default. Without a click ReadAnswerKey reads the
// answer.
std::uint8_t ReadYesNo(Program& p);

// The double-click time of common desktops: the second click of a
// double-click comes within it.
constexpr int kDoubleClickMs = 400;

// ReadYesNo for a question whose yes deletes, overwrites or ends the
// program. Only a click the user made for it answers: a button already down
// when the question appeared must be released and pressed again, and a
// press within its first kDoubleClickMs (the second click of a double-click
// on what opened it) does not count. Keys answer at once.
std::uint8_t ReadGuardedYesNo(Program& p);

// The answer is Y or y.
inline bool IsYes(std::uint8_t key) { return key == 'Y' || key == 'y'; }

}  // namespace pronset
