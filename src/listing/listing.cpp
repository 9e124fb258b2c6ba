#include "listing/listing.h"

#include <string>

#include "host/keyboard.h"
#include "model/directory.h"
#include "screen/hot_spots.h"
#include "screen/list_layout.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"

namespace pronset {

namespace {

constexpr int kLeftColumn = kListLeftColumn;
constexpr int kRightColumn = kListRightColumn;
constexpr int kMessageRow = 18;
constexpr int kIndicatorRow = 19;

// The first entry of every page after the first: 32, 62, 92, ...
bool StartsAPage(int entry) { return entry > 2 && (entry - 2) % kNamesPerPage == 0; }

void WritePageIndicator(Program& p) {
  host::TextConsole& console = p.host.console;
  console.GotoXY(12, kIndicatorRow);
  console.Write("PAGE " + std::to_string(p.ListPage) + " of " + std::to_string(p.ListPageCount));
}

void ClearMessageRowFrom(Program& p, int column) {
  p.host.console.GotoXY(column, kMessageRow);
  p.host.console.ClearToEndOfRow();
}

// Waits at a page end for a key or a button: with a mouse driver it polls
// every 160 ms. A click goes through the hot-spot map as "GET_FILE".
// Returns the key read, or the one the click gave.
// Leaves: to the main menu when a click loads a listed name.
std::uint8_t WaitAtPause(Program& p) {
  const bool driver = MouseDriverPresent(p);
  p.MouseState.AnyDown = p.MouseState.LeftDown = p.MouseState.RightDown = false;
  if (driver) {
    BeginMouseWait(p);
    do {
      Pause(p, 80);
      ReadMouse(p);
      Pause(p, 80);
    } while (!p.MouseState.AnyDown && !p.host.keyboard.KeyPressed());
  }
  if (driver && p.MouseState.AnyDown) return HotSpotKey(p, ClickScreen::ListingPause);
  return ReadCommandKey(p);
}

// The pause before a new page; false when the user stops the listing.
// Leaves: to the main menu when a click loads a listed name.
bool PauseBeforePage(Program& p) {
  host::TextConsole& console = p.host.console;
  console.GotoXY(3, kMessageRow);
  console.Write(" -- PAUSED: ANY KEY TO GO ON --");
  WritePageIndicator(p);
  ShowMouse(p);
  const std::uint8_t key = WaitAtPause(p);
  HideMouse(p);
  ActivateWindow(p, p.Windows.ListWindow);
  LowClick(p);
  if (key == host::kEsc || (MouseDriverPresent(p) && p.MouseState.RightDown)) {
    HighClick(p);
    ClearMessageRowFrom(p, 2);
    console.GotoXY(6, kMessageRow);
    console.Write(" -- LISTING STOPPED --");
    return false;
  }
  console.ClearWindow();
  ++p.ListPage;
  return true;
}

}  // namespace

int PageCountFor(int count) {
  const int names = count - 1;
  if (names <= 0) return 0;
  return names / kNamesPerPage + (names % kNamesPerPage != 0 ? 1 : 0);
}

ListPosition ListPositionOf(int entry) {
  if (entry <= 16) return {kLeftColumn, entry};
  if (entry <= 31) return {kRightColumn, entry - 15};
  const int onPage = (entry - 2) % kNamesPerPage;  // 0 to 29
  if (onPage < 15) return {kLeftColumn, onPage + 2};
  return {kRightColumn, onPage - 13};
}

void ShowListing(Program& p, ListingSource source) {
  host::TextConsole& console = p.host.console;
  LowClick(p);
  if (source == ListingSource::DirectoryFile) ReadDirectoryFile(p.host.files, p.LabelDirectory);
  const LabelDirectoryRecord& d = p.LabelDirectory;
  if (d.Count > 0) p.ListPageCount = PageCountFor(d.Count);
  p.ListPage = 1;
  ActivateWindow(p, p.Windows.MessageLine);
  HideMouse(p);
  console.ClearToEndOfRow();
  ActivateWindow(p, p.Windows.ListWindow);
  console.ClearWindow();
  ShowMouse(p);
  p.ListComplete = false;
  HideMouse(p);
  for (int entry = 1; entry <= d.Count; ++entry) {
    if (StartsAPage(entry) && !PauseBeforePage(p)) break;
    const ListPosition at = ListPositionOf(entry);
    console.GotoXY(at.column, at.row);
    console.WriteLine(d.Names[static_cast<std::size_t>(entry)]);
  }
  WritePageIndicator(p);
  p.ListComplete = true;
  ShowMouse(p);
}

void MarkListingStoppedByPick(Program& p) {
  ActivateWindow(p, p.Windows.ListWindow);
  ClearMessageRowFrom(p, 2);
  p.host.console.GotoXY(6, kMessageRow);
  p.host.console.Write("--  LISTING STOPPED -- ");
}

}  // namespace pronset
