#include "filing/filing_menu.h"

#include <cctype>

#include "filing/retrieval.h"
#include "host/keyboard.h"
#include "label/text_entry.h"
#include "panels/panels.h"
#include "screen/colours.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "screen/yes_no.h"
#include "state/control.h"
#include "storage/delete_labels.h"
#include "storage/label_file.h"
#include "storage/save_dialogue.h"

namespace pronset {

namespace {

constexpr MenuArea kFilingAreas[] = {
    {16, 100, host::kEsc}, {101, 241, 'C'}, {242, 372, 'D'}, {373, 468, 'N'}, {469, 524, 'S'}, {525, 592, 'L'},
};

// A yes/no question in red at a column of the message line; true on yes.
bool AskInRed(Program& p, const char* question, int column) {
  ShowQuestion(p, question, kWarningPair, column);
  return IsYes(ReadYesNo(p));
}

// C: returns when the user refused, so the menu shows itself again.
// Leaves: to the main menu after clearing (ClearAllLabels).
void ClearCommand(Program& p) {
  ShowQuestion(p, "Delte ALL Labels, ARE YOU SURE (y/N)? ", kWarningPair, 20);
  if (IsYes(ReadGuardedYesNo(p))) ClearAllLabels(p);
}

// N: returns when the user refused the new label.
// Leaves: to the main menu once the new label is typed (StartNewLabel).
void NewLabelCommand(Program& p) {
  LowClick(p);
  const CurrentLabelRecord& label = p.CurrentLabel;
  if (label.Present || label.Changed || label.FileName == "NEW.LAB") {
    if (!AskInRed(p, "New Label, CONFIRM (y/N)? ", 25)) return;
  }
  p.Dialogue.PendingNewName = " ";
  StartNewLabel(p);
}

// Leaves: as SaveLabelAs does.
void SaveCommand(Program& p) {
  if (p.CurrentLabel.Present) {
    SaveLabelAs(p);
    return;
  }
  ShowMessage(p, "NO SAVE: No Label To Save !", kNoticePair, 24);
  ErrorTone(p);
  Pause(p, 1900);
}

// Leaves: as SaveLabelAs and RetrieveLabel do.
void LoadCommand(Program& p) {
  CurrentLabelRecord& label = p.CurrentLabel;
  LowClick(p);
  ClearMessageLine(p);
  if ((label.Present && label.Changed) || label.FileName == "NEW.LAB" || DisplayedLabelUnfiled(p)) {
    AskSaveChanged(p);
  }
  label.Present = false;
  label.Changed = false;
  ActivateWindow(p, p.Windows.LabelWindow);
  p.host.console.ClearWindow();
  ActivateWindow(p, p.Windows.MessageLine);
  label.FileName.clear();
  DrawSettingsPanel(p);
  if (p.Settings.RelistAfterLoad) StartRetrieval(p);
  RetrieveLabel(p);
  LoadLabel(p);
  ActivateWindow(p, p.Windows.LabelWindow);
}

}  // namespace

const Menu kFilingMenu{ClickScreen::FilingMenu, "  F I L I N G", kFilingMenuLine, "\033\rCcDdLlNnSs", kFilingAreas};

void FilingMenu(Program& p) {
  for (;;) {
    ShowMenu(p, kFilingMenu);
    const std::uint8_t key = ReadMenuCommand(p, kFilingMenu);
    if (key == host::kEsc || key == host::kEnter) GoToMainMenu();
    switch (std::toupper(key)) {
      case 'C':
        ClearCommand(p);
        continue;
      case 'D':
        LowClick(p);
        DeleteLabelPrompt(p);
        continue;
      case 'N':
        NewLabelCommand(p);
        continue;
      case 'S':
        SaveCommand(p);
        break;
      case 'L':
        LoadCommand(p);
        break;
      default:
        break;  // the no-command key of a click
    }
    DrawSettingsPanel(p);
    GoToMainMenu();
  }
}

}  // namespace pronset
