#include "filing/sort_menu.h"

#include <cctype>

#include "host/keyboard.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "state/control.h"
#include "storage/label_directory.h"

namespace pronset {

namespace {

constexpr MenuArea kSortAreas[] = {{16, 159, host::kEsc}, {240, 344, 'S'}, {408, 592, 'L'}};

constexpr std::size_t kLongestPrefix = 12;

// Leaves: to the main menu when a click at the listing's page pause loads a name.
void LabelSort(Program& p) {
  ShowPlainPrompt(p, "             Enter As Many Chars As Possible (CR=Exit) : ");
  const std::string prefix = p.host.console.ReadLine(p.host.keyboard, kLongestPrefix);
  if (prefix.empty() || prefix == " ") return;
  p.LabelDirectory.NamePrefix = prefix;
  ScanLabelFiles(p);
}

// Leaves: to the main menu when a click at the listing's page pause loads a name.
void StandardSort(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  ShowMouse(p);
  LowClick(p);
  p.LabelDirectory.NamePrefix.clear();
  ScanLabelFiles(p);
}

}  // namespace

const Menu kSortMenu{ClickScreen::SortMenu, "  S O R T", kSortMenuLine, "\r\033SsLl", kSortAreas};

void SortMenu(Program& p) {
  for (;;) {
    ShowMenu(p, kSortMenu);
    switch (ReadMenuCommand(p, kSortMenu)) {
      case host::kEsc:
        GoToMainMenu();
        break;
      case 'L':
      case 'l':
        LabelSort(p);
        break;
      case 'S':
      case 's':
        StandardSort(p);
        break;
      default:
        // Enter, or a click on nothing: the menu again.
        break;
    }
  }
}

}  // namespace pronset
