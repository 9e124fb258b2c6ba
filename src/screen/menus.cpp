#include "screen/menus.h"

#include "screen/colours.h"
#include "screen/hot_spots.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"

namespace pronset {

void ShowMenu(Program& p, const std::string& title, const std::string& menuLine) {
  HideMouse(p);
  ShowScreenTitle(p, title);
  LowClick(p);
  ClearMessageLine(p);
  p.host.console.WriteLine(menuLine);
  ShowMouse(p);
}

void ReadMenuCommand(Program& p, const std::string& screenName, bool (*accepted)(std::uint8_t)) {
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) {
    HotSpotKey(p, screenName);
    return;
  }
  std::uint8_t key;
  do {
    key = ReadCommandKey(p);
  } while (!accepted(key));
  p.CommandKey = key;
}

void ShowQuestion(Program& p, const std::string& text, int pair, int column) {
  HideMouse(p);
  ClearMessageLine(p);
  HighClick(p);
  WriteAt(p, text, pair, column, 1);
  ShowMouse(p);
}

void ShowPlainPrompt(Program& p, const std::string& text) {
  HideMouse(p);
  ClearMessageLine(p);
  HighClick(p);
  p.host.console.Write(text);
  ShowMouse(p);
}

}  // namespace pronset
