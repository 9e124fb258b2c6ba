#pragma once
// The answer to a yes/no question, by key or by click.
#include <cstdint>

#include "core/program.h"

namespace pronset {

// Waits with WaitKeyOrClick. A left click answers 'Y' and a right click 'N'
// (the right button wins when both are down); the middle button alone gives
// Enter, the question's default. Without a click ReadAnswerKey reads the
// answer. The answer is also left in CommandKey.
std::uint8_t ReadYesNo(Program& p);

// The answer is Y or y.
inline bool IsYes(std::uint8_t key) { return key == 'Y' || key == 'y'; }

}  // namespace pronset
