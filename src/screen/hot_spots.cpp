#include "screen/hot_spots.h"

#include <array>

#include "host/keyboard.h"
#include "screen/list_layout.h"
#include "screen/tones.h"

namespace pronset {

namespace {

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
std::optional<int> ListEntryAt(int listPage, int x, int y) {
  constexpr int kTop = ListPixelY(kListFirstNameRow);
  constexpr int kBottom = ListPixelY(kListFirstNameRow + kListNameRows - 1);
  constexpr int kLeftX = ListPixelX(kListLeftColumn);
  constexpr int kRightX = ListPixelX(kListRightColumn);
  constexpr int kRightEndX = ListPixelX(kListRightColumn + kListColumnWidth - 1);
  if (y < kTop || y > kBottom) return std::nullopt;
  // Entry 1 is the empty one: the first row of a page shows its entry 2.
  const int onPage = (listPage - 1) * kNamesPerPage + (y - kTop) / kCellPixels + 2;
  if (x >= kLeftX && x < kRightX) return onPage;
  if (x >= kRightX && x <= kRightEndX) return onPage + kListNameRows;
  return std::nullopt;
}

// The click targets of the desktop's panels that no menu line names.
std::optional<std::uint8_t> DesktopPanelKey(ClickScreen screen, const MouseStateRecord& m) {
  if (screen == ClickScreen::MainMenu) {
    if (m.X >= 384 && m.X <= 512 && m.Y == 160) return 'T';
    if (m.X >= 16 && m.X <= 272 && m.Y >= 88 && m.Y <= 120) return 'R';
  }
  if (screen == ClickScreen::RedefineMenu && m.Y >= 88 && m.Y <= 112) return RedefinePanelKey(m.X, m.Y);
  return std::nullopt;
}

int EditLineFor(int y) {
  switch (y) {
    case 24:
      return 1;
    case 32:
      return 2;
    case 40:
      return 3;
    case 48:
      return 4;
    case 56:
      return 5;
    default:
      return 0;
  }
}

bool OnTitlePanel(ClickScreen screen, const MouseStateRecord& m) {
  return (screen == ClickScreen::MainMenu || screen == ClickScreen::HelpMenu) && m.X >= 16 && m.X <= 272 &&
         m.Y >= 144 && m.Y <= 160;
}

// The key of the menu-line entry at pixel column x, or NoCommandKey.
std::uint8_t MenuLineKey(std::span<const MenuArea> menuLine, int x) {
  for (const MenuArea& area : menuLine) {
    if (x >= area.fromX && x <= area.toX) return area.key;
  }
  return NoCommandKey;
}

// A picked name goes where the waiting screen wants it.
// Leaves: to the main menu when the name is loaded (PickLoad).
void Pick(Program& p, ClickScreen screen, int entry) {
  const ClickActions& act = p.Clicks;
  p.Dialogue.PickIndex = entry;
  switch (screen) {
    case ClickScreen::DeletePrompt:
      act.PickErase(p, entry);
      return;
    case ClickScreen::RangeFromPrompt:
      act.PickRange(p, entry, RangeBound::First);
      return;
    case ClickScreen::RangeToPrompt:
      act.PickRange(p, entry, RangeBound::Last);
      return;
    default:
      act.PickLoad(p, entry);  // returns only for an empty slot
      return;
  }
}

}  // namespace

HotSpot MapClick(const MouseStateRecord& m, ClickScreen screen, std::span<const MenuArea> menuLine, int listPage) {
  HotSpot spot;
  if (m.RightDown) {
    spot.key = host::kEsc;
    return spot;
  }
  if (m.LeftDown) {
    spot.listEntry = ListEntryAt(listPage, m.X, m.Y);
    if (const std::optional<std::uint8_t> key = DesktopPanelKey(screen, m)) {
      spot.key = *key;
      return spot;
    }
    // The information screen parks the pointer where no target lies: no command.
    spot.infoScreen = OnTitlePanel(screen, m);
    if (spot.infoScreen) return spot;
  }
  if (screen == ClickScreen::EditPrompt && m.X >= 16 && m.X <= 272) spot.editLine = EditLineFor(m.Y);
  if (m.LeftDown && m.Y == 184 && m.X > 15 && m.X < 593) spot.key = MenuLineKey(menuLine, m.X);
  return spot;
}

std::uint8_t HotSpotKey(Program& p, ClickScreen screen, std::span<const MenuArea> menuLine) {
  const HotSpot spot = MapClick(p.MouseState, screen, menuLine, p.ListPage);
  if (p.MouseState.RightDown) {
    p.CommandKey = host::kEsc;
    Pause(p, 100);
    return p.CommandKey;
  }
  // A pick that comes back (an empty slot, or a name taken for a prompt)
  // leaves the command the map gave, which is none there.
  if (spot.listEntry) Pick(p, screen, *spot.listEntry);
  if (spot.infoScreen) p.Clicks.ShowInfoScreen(p);
  if (spot.editLine) p.Dialogue.EditLineNumber = *spot.editLine;
  p.CommandKey = spot.key;
  return spot.key;
}

}  // namespace pronset
