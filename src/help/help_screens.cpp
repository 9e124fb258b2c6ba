#include "help/help_screens.h"

#include <cctype>

#include "help/title_panel.h"
#include "host/keyboard.h"
#include "listing/listing.h"
#include "screen/colours.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"

namespace pronset {

namespace {

constexpr MenuArea kHelpAreas[] = {{16, 176, host::kEsc}, {248, 344, 'H'}, {416, 592, 'P'}};

constexpr std::size_t kHelpLineWidth = 80;

// Waits for a key or a click; returns the key read, or 0 for a click.
std::uint8_t WaitAnyKey(Program& p) {
  WaitKeyOrClick(p);
  return p.MouseState.AnyDown ? 0 : ReadCommandKey(p);
}

void ReportMissingHelpFile(Program& p) {
  ShowMessage(p, "HELP FILE: PRONSET4.HLP NOT FOUND...", kWarningPair, 20);
  ErrorTone(p);
  Pause(p, 2100);
}

// Waits at a page break; true when the user asks to stop (Esc or a right click).
bool StopAtPageBreak(Program& p) {
  ShowMouse(p);
  const std::uint8_t key = WaitAnyKey(p);
  LowClick(p);
  HideMouse(p);
  if (p.MouseState.RightDown || (!p.MouseState.AnyDown && key == host::kEsc)) {
    HighClick(p);
    return true;
  }
  ActivateWindow(p, p.Windows.HelpWindow);
  p.host.console.ClearWindow();
  return false;
}

// Shows the help file's pages; the file is closed when this returns.
void PageThroughHelpFile(Program& p, host::TextReader& help) {
  host::TextConsole& console = p.host.console;
  do {
    HideMouse(p);
    const std::string line = help.ReadLine(kHelpLineWidth);
    console.WriteLine(" " + line);
    if (line == kPageBreakLine && StopAtPageBreak(p)) return;
    ShowMouse(p);
  } while (!help.AtEnd());
  WaitAnyKey(p);
  LowClick(p);
  HideMouse(p);
}

// Leaves: to the main menu when a click at the listing's page pause loads a name.
void RestoreListWindow(Program& p) {
  ActivateWindow(p, p.Windows.ListWindow);
  p.host.console.ClearWindow();
  ShowListing(p);
  ShowMouse(p);
}

}  // namespace

const Menu kHelpMenu{ClickScreen::HelpMenu, "  H E L P", kHelpMenuLine, "\r\033HhPp", kHelpAreas};

void ShowHelpText(Program& p) {
  LowClick(p);
  HideMouse(p);
  ClearMessageLine(p);
  ActivateWindow(p, p.Windows.HelpWindow);
  p.host.console.ClearWindow();
  ShowMouse(p);
  if (auto file = p.host.files.OpenText(p.HelpFile)) {
    PageThroughHelpFile(p, file->Reader());
  } else {
    // Present at start-up but gone or unreadable now.
    ReportMissingHelpFile(p);
  }
  RestoreListWindow(p);
}

void ShowInfoScreen(Program& p) {
  host::TextConsole& console = p.host.console;
  HideMouse(p);
  ShowScreenTitle(p, "  I N F O");
  LowClick(p);
  SelectPanel(p, p.Windows.TitlePanel, Colour::RedOnGrey);
  console.ClearWindow();
  console.WriteLine(kAddressLines[0]);
  console.WriteLine(kAddressLines[1]);
  console.Write(kAddressLines[2]);
  ClearMessageLine(p);
  console.WriteLine("                        -- ANY KEY TO CONTINUE --");
  ShowMouse(p);
  WaitAnyKey(p);
  p.MouseState.X = 15;
  p.MouseState.Y = 143;
  LowClick(p);
  DrawTitlePanel(p);
}

void HelpMenu(Program& p) {
  for (;;) {
    ShowMenu(p, kHelpMenu);
    switch (ReadMenuCommand(p, kHelpMenu)) {
      case host::kEnter:
      case host::kEsc:
        GoToMainMenu();
        break;
      case 'P':
      case 'p':
        ShowInfoScreen(p);
        break;
      case 'H':
      case 'h':
        if (p.HelpFilePresent) {
          ShowHelpText(p);
        } else {
          ReportMissingHelpFile(p);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace pronset
