/*
 * Writes the message line and the title box, and reads the answer to a question. Text goes to the
 * current window, so each writer activates its own first, which also sets the colours.
 * ShowScreenTitle leaves hiding the pointer to its caller.
 */
#include "screen/message_line.h"

#include "host/keyboard.h"
#include "screen/colours.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"

namespace pronset {

void ClearMessageLine(Program& p) {
  ActivateWindow(p, p.Windows.MessageLine);
  p.host.console.ClearToEndOfRow();
}

void ShowMessage(Program& p, const std::string& text, Colour pair, int column) {
  HideMouse(p);
  ClearMessageLine(p);
  WriteAt(p, text, pair, column, 1);
  ShowMouse(p);
}

void ShowScreenTitle(Program& p, const std::string& title) {
  host::TextConsole& console = p.host.console;
  ActivateWindow(p, p.Windows.ScreenTitleBox);
  console.ClearWindow();
  console.GotoXY(1, 1);
  console.ClearToEndOfRow();
  // Centres the title in 15 columns: 7 letters start at column 4, while 14 or more give 0 or less
  // and start at column 1.
  const int column = 7 - static_cast<int>(title.size()) / 2;
  console.GotoXY(column < 1 ? 1 : column, 1);
  console.SetForeground(4);
  console.Write(title.substr(0, 15));
  console.SetForeground(0);
  // Changes only the stored position; the next ReadMouse overwrites it.
  p.MouseState.X = 15;
  p.MouseState.Y = 143;
}

void ShowStopHint(Program& p) {
  Pause(p, 1000);
  HideMouse(p);
  ClearMessageLine(p);
  WriteAt(p, "------- ANY KEY TO STOP -------", kNoticePair, 22, 1);
  ShowMouse(p);
}

std::uint8_t ReadAnswerKey(Program& p) {
  for (;;) {
    const std::uint8_t key = ReadCommandKey(p);
    if (key == host::kEnter || key == host::kEsc || key == 'Y' || key == 'N' || key == 'y' || key == 'n') {
      p.CommandKey = key;
      return key;
    }
  }
}

}  // namespace pronset
