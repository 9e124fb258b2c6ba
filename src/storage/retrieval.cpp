/*
 * Gets a label name from the user and leaves that label's file open in p.LabelFile, ready for
 * LoadLabel. StartRetrieval clears the list window and rescans the directory; RetrieveLabel then
 * repeats prompt, open and menu until a file opens or a command leaves the loop. A name that
 * failed to open is kept in PendingNewName, from which N can name a new label.
 */
#include "storage/retrieval.h"

#include <cctype>
#include <string>

#include "core/control.h"
#include "host/keyboard.h"
#include "label/text_entry.h"
#include "listing/listing.h"
#include "listing/sort_menu.h"
#include "screen/hot_spots.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "storage/file_names.h"
#include "storage/label_directory.h"
#include "storage/label_file.h"

namespace pronset {

namespace {

constexpr std::size_t kLongestTypedName = 80;
constexpr const char* kNamePrompt = "   Press ENTER -OR- Enter Label To Retrieve (Without .LAB): ";
constexpr const char* kMenuLine = " A)nother Name   N)ew Label   T)urn Page(s)   S)orting   BYPASS (ESC)";

// The unsigned byte keeps the argument of toupper in the range it accepts, and letters pass in
// either case.
bool IsRetrievalMenuKey(std::uint8_t key) {
  if (key == host::kEsc) return true;
  const int upper = std::toupper(key);
  return upper == 'A' || upper == 'N' || upper == 'S' || upper == 'T';
}

// The typed name, or FileName as it was when the user clicked instead.
std::string AskForName(Program& p) {
  ShowPlainPrompt(p, kNamePrompt);
  // Waiting first lets a click be noticed before ReadLine starts; after that the mouse state is
  // not looked at here.
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) {
    HotSpotKey(p, "NUL");
  } else {
    p.CurrentLabel.FileName = p.host.console.ReadLine(p.host.keyboard, kLongestTypedName);
  }
  return p.CurrentLabel.FileName;
}

void ReadRetrievalCommand(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  p.host.console.Write(kMenuLine);
  ShowMouse(p);
  ReadMenuCommand(p, "INIT_LOAD", IsRetrievalMenuKey);
}

[[noreturn]] void StartLabelUnderName(Program& p, const std::string& name, bool badName) {
  // A name with a wildcard could never be saved: the new label starts unnamed.
  if (!badName && !name.empty() && !HasWildcardChar(name)) {
    // PendingNewName must already hold the typed name, as RetrieveLabel sets it before the menu:
    // "ANN" becomes "ANN.LAB".
    p.CurrentLabel.FileName = (p.PendingNewName + ".LAB").substr(0, kLongestTypedName);
  } else {
    p.PendingNewName = " ";
  }
  StartNewLabel(p);
}

[[noreturn]] void Bypass(Program& p) {
  DrawShadow(p, p.Windows.LabelShadow);
  SelectPanel(p, p.Windows.LabelWindow, kNoticePair);
  p.host.console.ClearWindow();
  GoToMainMenu();
}

}  // namespace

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
    p.PendingNewName = name;
    // Cleared so that the name that just failed is not what a click at the next prompt returns.
    p.CurrentLabel.FileName.clear();
    p.CurrentLabel.Present = false;
    ShowLabelNotFound(p);
    ReadRetrievalCommand(p);
    switch (std::toupper(p.CommandKey)) {
      case 'N':
        // No break is needed: StartLabelUnderName is declared never to return, and so is Bypass
        // below.
        StartLabelUnderName(p, name, badName);
      case 'S':
        SortMenu(p);
      case 'T':
        ShowListing(p);
        break;
      case host::kEsc:
        Bypass(p);
      default:
        // A)nother name, or the no-command key of a click: the prompt again.
        break;
    }
  }
}

}  // namespace pronset
