/*
 * Turns a click or a key into the answer to a question; the two public functions differ only in
 * the guard time they give ReadAnswer. A click's answer is only returned, while a key's also
 * becomes CommandKey.
 */
#include "screen/yes_no.h"

#include "host/keyboard.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"

namespace pronset {

namespace {

std::uint8_t ReadAnswer(Program& p, int guardMs) {
  WaitKeyOrClick(p, guardMs);
  const MouseStateRecord& m = p.MouseState;
  if (!m.AnyDown) return ReadAnswerKey(p);
  if (m.RightDown) return 'N';
  if (m.LeftDown) return 'Y';
  return host::kEnter;
}

}  // namespace

std::uint8_t ReadYesNo(Program& p) { return ReadAnswer(p, 0); }

std::uint8_t ReadGuardedYesNo(Program& p) { return ReadAnswer(p, kDoubleClickMs); }

}  // namespace pronset
