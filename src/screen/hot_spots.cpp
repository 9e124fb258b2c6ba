#include "screen/hot_spots.h"

#include <array>
#include <optional>
#include <string_view>

#include "help/help_screens.h"
#include "host/keyboard.h"
#include "listing/listing.h"
#include "listing/picks.h"
#include "screen/tones.h"

namespace pronset {

namespace {

struct MenuArea {
  std::string_view screen;
  int fromX, toX;
  std::uint8_t key;
};

// Pixel ranges of the menu-line entries on row 24.
constexpr std::array<MenuArea, 41> kMenuAreas = {{
    {"MAIN", 16, 92, host::kEsc},       {"MAIN", 93, 156, 'C'},
    {"MAIN", 157, 227, 'F'},            {"MAIN", 228, 292, 'S'},
    {"MAIN", 293, 340, 'H'},            {"MAIN", 341, 404, 'P'},
    {"MAIN", 405, 492, 'R'},            {"MAIN", 493, 592, 'T'},
    {"FILING", 16, 100, host::kEsc},    {"FILING", 101, 241, 'C'},
    {"FILING", 242, 372, 'D'},          {"FILING", 373, 468, 'N'},
    {"FILING", 469, 524, 'S'},          {"FILING", 525, 592, 'L'},
    {"SORT", 16, 159, host::kEsc},      {"SORT", 240, 344, 'S'},
    {"SORT", 408, 592, 'L'},            {"HELP", 16, 176, host::kEsc},
    {"HELP", 248, 344, 'H'},            {"HELP", 416, 592, 'P'},
    {"PRINT", 16, 80, host::kEsc},      {"PRINT", 104, 208, 'P'},
    {"PRINT", 232, 440, 'S'},           {"PRINT", 464, 592, 'A'},
    {"REDEFINE", 16, 108, host::kEsc},  {"REDEFINE", 109, 172, 'F'},
    {"REDEFINE", 173, 246, 'W'},        {"REDEFINE", 247, 300, '<'},
    {"REDEFINE", 301, 346, '>'},        {"REDEFINE", 347, 402, '-'},
    {"REDEFINE", 403, 451, '+'},        {"REDEFINE", 452, 508, 'E'},
    {"REDEFINE", 509, 592, 'R'},        {"ALL_PRINT", 16, 128, host::kEsc},
    {"ALL_PRINT", 176, 272, 'A'},       {"ALL_PRINT", 440, 584, 'F'},
    {"INIT_LOAD", 16, 136, 'A'},        {"INIT_LOAD", 137, 239, 'N'},
    {"INIT_LOAD", 240, 360, 'T'},       {"INIT_LOAD", 361, 456, 'S'},
    {"INIT_LOAD", 457, 592, host::kEsc},
}};

// The settings panel's lines and marks on the redefine menu, in the order
// they are tested.
struct PanelTarget {
  int y, fromX, toX;
  std::uint8_t key;
};
constexpr std::array<PanelTarget, 6> kRedefinePanel = {{
    {96, 16, 272, 'W'},
    {104, 168, 200, '>'},
    {112, 168, 200, '+'},
    {104, 216, 248, '<'},
    {112, 216, 248, '-'},
    {88, 16, 272, 'F'},
}};

std::uint8_t RedefinePanelKey(int x, int y) {
  for (const PanelTarget& t : kRedefinePanel) {
    if (y == t.y && x >= t.fromX && x <= t.toX) return t.key;
  }
  return NoCommandKey;
}

// The entry of LabelDirectory that a click at (x, y) names; none outside
// the two columns of names.
std::optional<int> ListEntryAt(const Program& p, int x, int y) {
  if (y < 24 || y > 136) return std::nullopt;
  const int pageStart = (p.ListPage - 1) * kNamesPerPage;
  if (x >= 328 && x <= 447) return pageStart + y / 8 - 1;
  if (x >= 448 && x <= 560) return pageStart + y / 8 + 14;
  return std::nullopt;
}

// What a pick does depends on the screen that waits: the delete prompt
// takes the name to delete, the range prompts a bound, every other screen
// loads the label.
void PickOnScreen(Program& p, const std::string& screenName) {
  if (screenName == "DELETE_FILE") {
    PickErase(p, p.PickIndex);
  } else if (screenName == "FROM_SORT") {
    PickRange(p, p.PickIndex, "FROM");
  } else if (screenName == "TO_SORT") {
    PickRange(p, p.PickIndex, "TO");
  } else {
    PickLoad(p, p.PickIndex);
  }
}

// The click targets of the desktop's panels that no menu line names: the
// page indicator and the settings panel on the main menu, the settings
// panel's lines and marks on the redefine menu.
std::optional<std::uint8_t> DesktopPanelKey(const std::string& screenName, const MouseStateRecord& m) {
  if (!m.LeftDown) return std::nullopt;
  if (screenName == "MAIN") {
    if (m.X >= 384 && m.X <= 512 && m.Y == 160) return 'T';
    if (m.X >= 16 && m.X <= 272 && m.Y >= 88 && m.Y <= 120) return 'R';
  }
  if (screenName == "REDEFINE" && m.Y >= 88 && m.Y <= 112) return RedefinePanelKey(m.X, m.Y);
  return std::nullopt;
}

int EditLineFor(int y) {
  switch (y) {
    case 24: return 1;
    case 32: return 2;
    case 40: return 3;
    case 48: return 4;
    case 56: return 5;
    default: return 0;
  }
}

// The key of the menu-line entry at pixel column x on a screen's menu
// line, or NoCommandKey where the screen has no entry there.
std::uint8_t MenuLineKey(const std::string& screenName, int x) {
  for (const MenuArea& area : kMenuAreas) {
    if (area.screen == screenName && x >= area.fromX && x <= area.toX) return area.key;
  }
  return NoCommandKey;
}

}  // namespace

void HotSpotKey(Program& p, const std::string& screenName) {
  // A copy of the click: a pick may ask a question first, and its answer
  // reads the mouse again.
  MouseStateRecord m = p.MouseState;
  if (m.RightDown) {
    p.CommandKey = host::kEsc;
    Pause(p, 100);
    return;
  }
  if (m.LeftDown) {
    if (const std::optional<int> entry = ListEntryAt(p, m.X, m.Y)) {
      // A pick that comes back (an empty slot, or a name taken for a
      // prompt) goes on to the tests below, which give no command there.
      p.PickIndex = *entry;
      PickOnScreen(p, screenName);
    }
  }
  if (const std::optional<std::uint8_t> key = DesktopPanelKey(screenName, m)) {
    p.CommandKey = *key;
    return;
  }
  if (m.LeftDown && m.X >= 16 && m.X <= 272 && m.Y >= 144 && m.Y <= 160 &&
      (screenName == "MAIN" || screenName == "HELP")) {
    // The information screen parks the position where no target lies, so
    // the tests below give no command.
    ShowInfoScreen(p);
    m = p.MouseState;
  }
  if (screenName == "EDIT" && m.X >= 16 && m.X <= 272) p.EditLineNumber = EditLineFor(m.Y);
  const bool onMenuLine = m.LeftDown && m.Y == 184 && m.X > 15 && m.X < 593;
  p.CommandKey = onMenuLine ? MenuLineKey(screenName, m.X) : NoCommandKey;
}

}  // namespace pronset
