#include "storage/delete_labels.h"

#include <string>

#include "panels/panels.h"
#include "screen/colours.h"
#include "screen/hot_spots.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "screen/yes_no.h"
#include "state/control.h"
#include "storage/file_names.h"
#include "storage/label_directory.h"

namespace pronset {

namespace {

constexpr const char* kErasePrompt = "                       File To Erase (Without Suffix): ";
constexpr const char* kDeleteFailed = "NO DELETE: Label Could Not Be Removed !";

// Deletes a label file; says so on the message line when it cannot be removed.
bool DeleteLabelFile(Program& p, const std::string& name) {
  if (p.host.files.DeleteFile(name)) return true;
  ShowMessage(p, kDeleteFailed, kWarningPair, 18);
  ErrorTone(p);
  Pause(p, 2600);
  return false;
}

// The name to delete, typed or picked in the list; empty for no name.
// Leaves: to the main menu when a click loads a listed name instead of naming it.
void AskEraseName(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  p.host.console.Write(kErasePrompt);
  ShowMouse(p);
  p.Dialogue.EraseName.clear();
  p.Dialogue.PickedFromList = false;
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) {
    HotSpotKey(p, ClickScreen::DeletePrompt);
  } else {
    p.Dialogue.EraseName = p.host.console.ReadLine(p.host.keyboard, kEraseNameLength);
  }
}

// One message per forbidden character; true when there was none.
bool EraseNameAllowed(Program& p) {
  const int forbidden = CountForbiddenNameChars(p.Dialogue.EraseName);
  for (int i = 0; i < forbidden; ++i) ShowForbiddenNameMessage(p, 1800);
  return forbidden == 0;
}

bool ConfirmDelete(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  HighClick(p);
  p.host.console.GotoXY(17, 1);
  p.host.console.Write("Delete " + p.Dialogue.EraseName + ",  ARE YOU SURE (y/N)? ");
  ShowMouse(p);
  return IsYes(ReadGuardedYesNo(p));
}

// A name of the search that is a label file to delete: a plain file, not a
// subdirectory, with a name of more than four characters.
bool IsDeletableLabel(Program& p, const std::string& name) { return name.size() > 4 && FileExists(p, name); }

void ShowDeleting(Program& p, const std::string& name) {
  host::TextConsole& console = p.host.console;
  ActivateWindow(p, p.Windows.ListWindow);
  console.GotoXY(2, 10);
  console.ClearToEndOfRow();
  console.Write("DELETING LABEL:  " + name);
}

// Deletes the label files of the search for "*.LAB" one by one until the
// search ends or a key is waiting; the number deleted.
int DeleteEveryLabelFile(Program& p) {
  int deleted = 0;
  bool started = false;
  auto startRun = [&] {
    if (started) return;
    started = true;
    ShowStopHint(p);
    ActivateWindow(p, p.Windows.ListWindow);
    p.host.console.ClearWindow();
  };
  const std::string first = FindFirstName(p, "*.LAB");
  if (IsDeletableLabel(p, first)) {
    startRun();
    ShowDeleting(p, first);
    if (DeleteLabelFile(p, first)) ++deleted;
    Pause(p, 400);
  }
  if (first.empty()) return deleted;
  for (;;) {
    const std::string name = FindNextName(p);
    if (IsNoName(name)) break;
    // A subdirectory is no label: it is passed over, and the run goes on.
    if (IsDeletableLabel(p, name)) {
      startRun();
      ShowDeleting(p, name);
      Pause(p, 400);
      if (DeleteLabelFile(p, name)) ++deleted;
    }
    if (p.host.keyboard.KeyPressed()) break;
  }
  return deleted;
}

void ShowDeletedCount(Program& p, int deleted) {
  host::TextConsole& console = p.host.console;
  ActivateWindow(p, p.Windows.ListWindow);
  console.GotoXY(1, deleted > 0 ? 13 : 4);
  console.Write("        " + std::to_string(deleted) + "  Label(s) Deleted");
  Pause(p, 2900);
  console.ClearWindow();
}

void OfferToRemoveDisplayedLabel(Program& p) {
  ShowMessage(p, "Delete Current Loaded On Display (y/N) ", kNoticePair, 18);
  if (!IsYes(ReadGuardedYesNo(p))) return;
  p.CurrentLabel.FileName = "NONE";
  DrawSettingsPanel(p);
  ActivateWindow(p, p.Windows.LabelWindow);
  p.host.console.ClearWindow();
  p.CurrentLabel.Present = false;
}

}  // namespace

void DeleteLabelPrompt(Program& p) {
  for (;;) {
    AskEraseName(p);
    if (!p.Dialogue.PickedFromList && !EraseNameAllowed(p)) continue;
    if (IsNoName(p.Dialogue.EraseName)) return;
    if (!p.Dialogue.PickedFromList) p.Dialogue.EraseName = (p.Dialogue.EraseName + ".LAB").substr(0, kEraseNameLength);
    // A long typed name loses its ".LAB" in the cut, and a hand-made
    // LABEL.DAT may list any name: only a label file is ever deleted.
    if (IsLabelFileName(p.Dialogue.EraseName) && FileExists(p, p.Dialogue.EraseName)) break;
    ShowMessage(p, "NO DELETE: Label Not Found !", kNoticePair, 24);
    ErrorTone(p);
    Pause(p, 1600);
  }
  if (!ConfirmDelete(p)) return;
  ClearMessageLine(p);
  if (DeleteLabelFile(p, p.Dialogue.EraseName)) ScanLabelFiles(p);
}

void ClearAllLabels(Program& p) {
  ActivateWindow(p, p.Windows.ListWindow);
  p.host.console.ClearWindow();
  ShowDeletedCount(p, DeleteEveryLabelFile(p));
  if (p.CurrentLabel.Present) OfferToRemoveDisplayedLabel(p);
  ScanLabelFiles(p);
  ActivateWindow(p, p.Windows.LabelWindow);
  GoToMainMenu();
}

}  // namespace pronset
