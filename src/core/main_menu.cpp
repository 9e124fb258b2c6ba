#include "core/main_menu.h"

#include <cctype>

#include "desktop/desktop.h"
#include "filing/filing_menu.h"
#include "filing/sort_menu.h"
#include "help/help_screens.h"
#include "host/keyboard.h"
#include "label/redefine_menu.h"
#include "listing/listing.h"
#include "panels/panels.h"
#include "print/print_menu.h"
#include "screen/menus.h"
#include "state/control.h"

namespace pronset {

namespace {

constexpr MenuArea kMainAreas[] = {
    {16, 92, host::kEsc}, {93, 156, 'C'},  {157, 227, 'F'}, {228, 292, 'S'},
    {293, 340, 'H'},      {341, 404, 'P'}, {405, 492, 'R'}, {493, 592, 'T'},
};

// Leaves: whenever the command's screen does: every command but C)lean and T)urn Page goes to another screen or ends
// the program.
void RunMainMenuCommand(Program& p, std::uint8_t key) {
  if (key == host::kEsc) ConfirmExit(p);
  switch (std::toupper(key)) {
    case 'C':
      RedrawDesktop(p);
      break;
    case 'F':
      FilingMenu(p);
      break;
    case 'H':
      HelpMenu(p);
      break;
    case 'P':
      PrintMenu(p);
      break;
    case 'R':
      RedefineMenu(p);
      break;
    case 'S':
      SortMenu(p);
      break;
    case 'T':
      ShowListing(p);
      break;
    default:
      // U, and the no-command key of a click: the menu shows itself again.
      break;
  }
}

}  // namespace

const Menu kMainMenu{ClickScreen::MainMenu, "  M A I N", kMainMenuLine, "\033CcFfHhPpRrSsTtUu", kMainAreas};

void FlushKeyboard(Program& p) {
  while (p.host.keyboard.KeyPressed()) p.host.keyboard.ReadKey();
}

void MainMenu(Program& p) {
  for (;;) {
    FlushKeyboard(p);
    ShowMenu(p, kMainMenu);
    RunMainMenuCommand(p, ReadMenuCommand(p, kMainMenu));
    DrawSettingsPanel(p);
  }
}

}  // namespace pronset
