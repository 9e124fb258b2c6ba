#include "core/main_menu.h"

#include <cctype>

#include "core/control.h"
#include "host/keyboard.h"
#include "help/help_screens.h"
#include "label/panels.h"
#include "label/redefine_menu.h"
#include "listing/listing.h"
#include "listing/sort_menu.h"
#include "print/print_menu.h"
#include "screen/menus.h"
#include "storage/filing_menu.h"

namespace pronset {

namespace {

bool IsMainMenuKey(std::uint8_t key) {
  if (key == host::kEsc) return true;
  switch (std::toupper(key)) {
    case 'C': case 'F': case 'H': case 'P': case 'R': case 'S': case 'T': case 'U':
      return true;
    default:
      return false;
  }
}

void RunMainMenuCommand(Program& p) {
  if (p.CommandKey == host::kEsc) {
    ConfirmExit(p);
    return;
  }
  switch (std::toupper(p.CommandKey)) {
    case 'C':
      RedrawDesktop(p);
      break;
    case 'F':
      FilingMenu(p);
    case 'H':
      HelpMenu(p);
    case 'P':
      PrintMenu(p);
    case 'R':
      RedefineMenu(p);
    case 'S':
      SortMenu(p);
    case 'T':
      ShowListing(p);
      break;
    default:
      // U, and the no-command key of a click: the menu shows itself again.
      break;
  }
}

}  // namespace

void FlushKeyboard(Program& p) {
  while (p.host.keyboard.KeyPressed()) p.host.keyboard.ReadKey();
}

void MainMenu(Program& p) {
  for (;;) {
    FlushKeyboard(p);
    ShowMenu(p, "  M A I N", kMainMenuLine);
    ReadMenuCommand(p, "MAIN", IsMainMenuKey);
    RunMainMenuCommand(p);
    DrawSettingsPanel(p);
  }
}

}  // namespace pronset
