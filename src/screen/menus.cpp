/*
 * Runs a menu from its Menu record. ShowMenu puts the menu up and ReadMenuCommand takes the
 * choice, passing a click to HotSpotKey and testing a key with TakesKey. The functions that write
 * hide the pointer first and show it again last.
 */
#include "screen/menus.h"

#include "screen/colours.h"
#include "screen/hot_spots.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"

namespace pronset {

bool TakesKey(const Menu& menu, std::uint8_t key) {
  return key != 0 && menu.keys.find(static_cast<char>(key)) != std::string_view::npos;
}

void ShowMenu(Program& p, const Menu& menu) {
  HideMouse(p);
  // The title comes first: its box covers columns 32 to 46 of row 24, so clearing it later would
  // wipe part of the menu line.
  if (menu.title != nullptr) ShowScreenTitle(p, menu.title);
  LowClick(p);
  ClearMessageLine(p);
  p.host.console.WriteLine(menu.line);
  ShowMouse(p);
}

std::uint8_t ReadMenuCommand(Program& p, const Menu& menu) {
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) return HotSpotKey(p, menu.screen, menu.areas);
  std::uint8_t key;
  do {
    key = ReadCommandKey(p);
  } while (!TakesKey(menu, key));
  p.CommandKey = key;
  return key;
}

void ShowQuestion(Program& p, const std::string& text, Colour pair, int column) {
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
