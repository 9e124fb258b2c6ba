#pragma once
// What every menu does: name the screen, write its menu line, wait for
// one accepted key or a click. Each menu is one Menu record beside its
// code; these functions and the click map read it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/hot_spots.h"
#include "state/program.h"

namespace pronset {

struct Menu {
  ClickScreen screen;
  const char* title;                // in the title box; nullptr for a menu that names no screen
  const char* line;                 // written at the start of the message line
  std::string_view keys;            // the keys it takes (letters in both cases)
  std::span<const MenuArea> areas;  // its entries on the menu line, for clicks
};

// The menu takes that key.
bool TakesKey(const Menu& menu, std::uint8_t key);

// Names the screen in the title box with a low click, then writes the
// menu line at the start of the message line, followed by a line end.
void ShowMenu(Program& p, const Menu& menu);

// Waits for a key or a click and returns the menu's choice. A click goes to
// HotSpotKey with the menu's screen and entries; keys are read until the
// menu takes one. The choice is also CommandKey, the program's last.
// Leaves: to the main menu when a click loads a listed name.
std::uint8_t ReadMenuCommand(Program& p, const Menu& menu);

// A question on the message line with a high click: the usual message
// practice, with the click before the text.
void ShowQuestion(Program& p, const std::string& text, Colour pair, int column);

// A prompt from column 1 of the message line in its plain colours (black
// on light grey), with a high click; the cursor stays after it.
void ShowPlainPrompt(Program& p, const std::string& text);

}  // namespace pronset
