#include "storage/save_dialogue.h"

#include <optional>
#include <string>

#include "host/keyboard.h"
#include "panels/panels.h"
#include "screen/colours.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/yes_no.h"
#include "state/control.h"
#include "storage/file_names.h"
#include "storage/label_directory.h"
#include "storage/label_file.h"

namespace pronset {

namespace {

constexpr std::size_t kLongestTypedName = 80;

// "Save As <name> (Y/n) ": true when the name is accepted. N leads to the
// name entry, which gives the next name to propose.
// Leaves: to the filing menu on Esc.
bool OfferName(Program& p, std::string& proposed) {
  if (!HasThreeCharExtension(proposed)) proposed += ".LAB";
  ShowPlainPrompt(p, "                         Save As " + proposed + " (Y/n) ");
  const std::uint8_t answer = ReadYesNo(p);
  if (answer == host::kEsc) GoToFilingMenu();
  return answer == host::kEnter || IsYes(answer);
}

// The name entry: the typed name after the name rules, to be offered next.
// Leaves: to the main menu on a click, an empty name or Esc.
std::string AskNewName(Program& p) {
  ShowPlainPrompt(p, "                     Save As (Without .LAB): ");
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) GoToMainMenu();
  const std::string& current = p.CurrentLabel.FileName;
  std::string name = p.host.console.ReadLine(p.host.keyboard, kLongestTypedName);
  // The wildcards would make a file no search could tell from a pattern.
  if (HasForbiddenNameChar(name) || HasWildcardChar(name)) {
    ShowForbiddenNameMessage(p, 3500);
    name = current;
  }
  if (name.size() > kLongestBaseName && name != current) {
    ShowMessage(p, "DOS Will Only Allow 8 Characters In File Name !", kWarningPair, 14);
    ErrorTone(p);
    Pause(p, 2600);
    name = current;
  }
  if (IsNoName(name) || name == "\x1b") GoToMainMenu();
  return name;
}

// "FILE EXISTS, OVERWRITE (y/N)? ": true on yes; Esc goes to the filing menu.
// Leaves: to the filing menu on Esc.
bool ConfirmOverwrite(Program& p) {
  ShowQuestion(p, "FILE EXISTS, OVERWRITE (y/N)? ", kWarningPair, 24);
  const std::uint8_t answer = ReadGuardedYesNo(p);
  if (answer == host::kEsc) GoToFilingMenu();
  return IsYes(answer);
}

}  // namespace

void SaveLabelAs(Program& p) {
  CurrentLabelRecord& label = p.CurrentLabel;
  for (;;) {
    ShowScreenTitle(p, "  F I L I N G");
    std::string proposed = label.Present ? label.FileName : "NONE.LAB";
    while (!OfferName(p, proposed)) proposed = AskNewName(p);
    label.FileName = proposed;
    const bool existed = FileExists(p, label.FileName);
    if (existed && !ConfirmOverwrite(p)) continue;
    if (!SaveLabel(p)) {
      DrawSettingsPanel(p);
      GoToMainMenu();
    }
    if (existed) {
      DrawSettingsPanel(p);
    } else {
      ScanLabelFiles(p);
    }
    return;
  }
}

std::uint8_t AskSaveChanged(Program& p) {
  ShowQuestion(p, "Save NEW/CHANGED Label (Y/n)? ", kNoticePair, 22);
  const std::uint8_t answer = ReadYesNo(p);
  if (answer == host::kEnter || IsYes(answer)) SaveLabelAs(p);
  return answer;
}

}  // namespace pronset
