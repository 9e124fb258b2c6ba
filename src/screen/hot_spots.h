#pragma once
// Turns a click into what the user meant. MapClick is the map, a pure
// function of the click, the waiting screen and its menu line; HotSpotKey
// acts on what it gives.
#include <cstdint>
#include <optional>
#include <span>

#include "state/program.h"

namespace pronset {

constexpr std::uint8_t NoCommandKey = 'K';

// The screens that wait for a click, each with click targets of its own.
enum class ClickScreen {
  MainMenu,
  FilingMenu,
  SortMenu,
  HelpMenu,
  PrintMenu,
  AllPrintMenu,
  RedefineMenu,
  RetrievalMenu,
  RetrievalPrompt,
  ListingPause,
  DeletePrompt,
  RangeFromPrompt,
  RangeToPrompt,
  EditPrompt,
};

// An entry of a menu line: the pixel columns it covers on row 24, its key.
struct MenuArea {
  int fromX, toX;
  std::uint8_t key;
};

// What a click means on a screen.
struct HotSpot {
  std::uint8_t key = NoCommandKey;  // the command it gives
  std::optional<int> listEntry;     // a name of the list window, by entry of LabelDirectory
  bool infoScreen = false;          // the title panel: the information screen comes first
  std::optional<int> editLine;      // EditPrompt: the label row clicked (1 to 5), 0 beside them
};

// Esc for the right button; with the left, the key of a menu-line entry or
// of a click target of the desktop's panels (the page indicator and the
// settings panel on the main menu, the settings panel's lines and marks on
// the redefine menu), or NoCommandKey. `listPage` is the page the list
// window shows.
HotSpot MapClick(const MouseStateRecord& m, ClickScreen screen, std::span<const MenuArea> menuLine, int listPage);

// Called right after WaitKeyOrClick reported a button down: sets CommandKey
// from MapClick and returns it. A listed name is picked first through the program's click
// actions (the name to delete on DeletePrompt, a range bound on the range
// prompts, the label to load on every other screen); the title panel shows
// the information screen; on EditPrompt a label row sets EditLineNumber.
// Leaves: to the main menu when a picked name is loaded (PickLoad).
std::uint8_t HotSpotKey(Program& p, ClickScreen screen, std::span<const MenuArea> menuLine = {});

}  // namespace pronset
