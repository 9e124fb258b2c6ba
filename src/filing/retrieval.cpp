#include "filing/retrieval.h"

#include <cctype>
#include <string>

#include "filing/sort_menu.h"
#include "host/keyboard.h"
#include "label/text_entry.h"
#include "listing/listing.h"
#include "screen/hot_spots.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"
#include "storage/file_names.h"
#include "storage/label_directory.h"
#include "storage/label_file.h"

namespace pronset {

namespace {

constexpr std::size_t kLongestTypedName = 80;
constexpr const char* kNamePrompt = "   Press ENTER -OR- Enter Label To Retrieve (Without .LAB): ";
constexpr MenuArea kRetrievalAreas[] = {
    {16, 136, 'A'}, {137, 239, 'N'}, {240, 360, 'T'}, {361, 456, 'S'}, {457, 592, host::kEsc},
};

// The typed name, or FileName as it was when the user clicked instead.
// Leaves: to the main menu when a click loads a listed name.
std::string AskForName(Program& p) {
  ShowPlainPrompt(p, kNamePrompt);
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) {
    HotSpotKey(p, ClickScreen::RetrievalPrompt);
  } else {
    p.CurrentLabel.FileName = p.host.console.ReadLine(p.host.keyboard, kLongestTypedName);
  }
  return p.CurrentLabel.FileName;
}

// Leaves: to the main menu when a click loads a listed name.
std::uint8_t ReadRetrievalCommand(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  p.host.console.Write(kRetrievalMenu.line);
  ShowMouse(p);
  return ReadMenuCommand(p, kRetrievalMenu);
}

// Leaves: always: to the main menu, once the new label is typed.
[[noreturn]] void StartLabelUnderName(Program& p, const std::string& name, bool badName) {
  // A name with a wildcard could never be saved: the new label starts unnamed.
  if (!badName && !name.empty() && !HasWildcardChar(name)) {
    p.CurrentLabel.FileName = (p.Dialogue.PendingNewName + ".LAB").substr(0, kLongestTypedName);
  } else {
    p.Dialogue.PendingNewName = " ";
  }
  StartNewLabel(p);
}

// Leaves: always: to the main menu.
[[noreturn]] void Bypass(Program& p) {
  DrawShadow(p, p.Windows.LabelShadow);
  SelectPanel(p, p.Windows.LabelWindow, kNoticePair);
  p.host.console.ClearWindow();
  GoToMainMenu();
}

}  // namespace

// The menu after a name that found no label; it names no screen.
const Menu kRetrievalMenu{ClickScreen::RetrievalMenu, nullptr,
                          " A)nother Name   N)ew Label   T)urn Page(s)   S)orting   BYPASS (ESC)", "\033AaNnSsTt",
                          kRetrievalAreas};

void StartRetrieval(Program& p) {
  p.CurrentLabel.Present = false;
  ActivateWindow(p, p.Windows.ListWindow);
  p.host.console.ClearWindow();
  ScanLabelFiles(p);
  ClearMessageLine(p);
}

void RetrieveLabel(Program& p) {
  for (;;) {
    const std::string name = AskForName(p);
    const bool badName = HasForbiddenNameChar(name);
    if (badName) ShowForbiddenNameMessage(p, 3500);
    if (OpenLabelFile(p, name + ".LAB")) {
      p.CurrentLabel.FileName = name + ".LAB";
      p.CurrentLabel.Present = true;
      return;
    }
    p.Dialogue.PendingNewName = name;
    p.CurrentLabel.FileName.clear();
    p.CurrentLabel.Present = false;
    ShowLabelNotFound(p);
    switch (std::toupper(ReadRetrievalCommand(p))) {
      case 'N':
        StartLabelUnderName(p, name, badName);
        break;
      case 'S':
        SortMenu(p);
        break;
      case 'T':
        ShowListing(p);
        break;
      case host::kEsc:
        Bypass(p);
        break;
      default:
        // A)nother name, or the no-command key of a click: the prompt again.
        break;
    }
  }
}

}  // namespace pronset
