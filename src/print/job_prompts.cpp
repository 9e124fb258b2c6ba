/*
 * Puts the questions and refusals that precede a print job on the message line. Refusing goes
 * through GoToMainMenu, which does not return, so the code after a call can rely on the go-ahead.
 */
#include "print/job_prompts.h"

#include "host/keyboard.h"
#include "print/yes_no.h"
#include "screen/colours.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/yes_no.h"
#include "state/control.h"
#include "storage/label_file.h"
#include "storage/save_dialogue.h"

namespace pronset {

namespace {

bool LabelWouldBeLost(Program& p) { return DisplayedLabelNeedsSaving(p) || p.CurrentLabel.FileName == "NEW.LAB"; }

}  // namespace

void RefuseNothingToPrint(Program& p) {
  ShowMessage(p, "NO PRINT: No Label(s) Found To Print !", kNoticePair, 18);
  ErrorTone(p);
  Pause(p, 1900);
  GoToMainMenu();
}

bool PrintConfirmed(Program& p) {
  ShowQuestion(p, "CONFIRM PRINT (Y/n)? ", kNoticePair, 27);
  return AnsweredYes(p, true);
}

void ConfirmPrint(Program& p) {
  // Entry 1 of the directory is the empty one, so label files exist only from a Count of 2
  // upwards.
  if (p.LabelDirectory.Count < 2) RefuseNothingToPrint(p);
  if (!PrintConfirmed(p)) GoToMainMenu();
}

void AskSaveBeforePrint(Program& p) {
  if (!LabelWouldBeLost(p)) return;
  HideMouse(p);
  ClearMessageLine(p);
  ErrorTone(p);
  WriteAt(p, "NEW/CHANGED LABEL WILL BE LOST, SAVE (Y/n)? ", kWarningPair, 16, 1);
  ShowMouse(p);
  const std::uint8_t answer = ReadYesNo(p);
  const bool rightClick = p.MouseState.AnyDown && p.MouseState.RightDown;
  // Has to come before the save and the reset of Changed: leaving here keeps unsaved edits marked
  // as unsaved.
  if (answer == host::kEsc || rightClick) GoToMainMenu();
  if (answer == host::kEnter || IsYes(answer)) SaveLabelAs(p);
  // Reached after a no as well as a yes; once the user accepts the loss, the label stops counting
  // as changed.
  p.CurrentLabel.Changed = false;
}

void FontNotAllowedNotice(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  ErrorTone(p);
  p.host.console.Write("       Current FONT Is Not Allowed In This Print Mode");
  ShowMouse(p);
}

}  // namespace pronset
