#include "print/yes_no.h"

#include "host/keyboard.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"

namespace pronset {

bool AnsweredYes(Program& p, bool enterIsYes) {
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) return p.MouseState.LeftDown && !p.MouseState.RightDown;
  ReadAnswerKey(p);
  const std::uint8_t key = p.CommandKey;
  return key == 'Y' || key == 'y' || (enterIsYes && key == host::kEnter);
}

}  // namespace pronset
