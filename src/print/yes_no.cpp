/*
 * Turns the key code from ReadYesNo into a bool, testing ENTER separately from IsYes.
 */
#include "print/yes_no.h"

#include "host/keyboard.h"
#include "screen/yes_no.h"

namespace pronset {

bool AnsweredYes(Program& p, bool enterIsYes) {
  const std::uint8_t answer = ReadYesNo(p);
  return IsYes(answer) || (enterIsYes && answer == host::kEnter);
}

}  // namespace pronset
