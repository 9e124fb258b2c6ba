#include "label/text_entry.h"

#include "host/keyboard.h"
#include "panels/panels.h"
#include "screen/colours.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"
#include "storage/label_file.h"
#include "storage/save_dialogue.h"

namespace pronset {

void StartNewLabel(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  ShowMouse(p);
  // Esc to the save question keeps the label on display.
  if (DisplayedLabelNeedsSaving(p) && AskSaveChanged(p) == host::kEsc) GoToMainMenu();
  ClearLabelLines(p);
  p.CurrentLabel.Changed = false;
  ShowMessage(p, "Enter New Text In Label !", kNoticePair, 25);
  Pause(p, 1800);
  DrawShadow(p, p.Windows.LabelShadow);
  if (p.Dialogue.PendingNewName == " ") p.CurrentLabel.FileName = "NEW.LAB";
  SelectPanel(p, p.Windows.LabelWindow, Colour::BlueOnGrey);
  p.CurrentLabel.Present = true;
  p.host.console.ClearWindow();
  EnterLabelText(p);
}

void StartBlankEntry(Program& p) {
  DrawShadow(p, p.Windows.LabelShadow);
  SelectPanel(p, p.Windows.LabelWindow, Colour::BlueOnGrey);
  p.host.console.ClearWindow();
  EnterLabelText(p);
}

void EnterLabelText(Program& p) {
  DrawSettingsPanel(p);
  for (int line = 1; line <= 5; ++line) {
    ShowQuestion(p, "Enter Text In Label", kNoticePair, 28);
    AcceptLine(p, line, ReadLabelLine(p, line));
  }
  GoToMainMenu();
}

std::string ReadLabelLine(Program& p, int n) {
  ActivateWindow(p, p.Windows.LabelWindow);
  p.host.console.GotoXY(2, n + 1);
  return p.host.console.ReadLine(p.host.keyboard, kLineKept);
}

void AcceptLine(Program& p, int n, std::string text) {
  host::TextConsole& console = p.host.console;
  // Reads keep two characters more than a line may hold, so excess shows: 30 typed characters come
  // back as 30, 40 come back as 31, and both are refused.
  while (text.size() > kLongestLine) {
    ShowMessage(p, "Input Is Too Long...", kNoticePair, 27);
    ErrorTone(p);
    Pause(p, 850);
    ShowMessage(p, "Please, Re-Enter Line !", kNoticePair, 27);
    DrawLabelBox(p);
    ActivateWindow(p, p.Windows.LabelWindow);
    console.GotoXY(2, n + 1);
    // Shows the refused text as a guide only: the next read starts empty, so the line must be
    // typed again in full.
    console.Write(text.substr(0, kLongestLine));
    console.GotoXY(2, n + 1);
    text = console.ReadLine(p.host.keyboard, kLineKept);
  }
  ShowQuestion(p, "Line Accepted !", kNoticePair, 31);
  p.CurrentLabel.Lines[static_cast<std::size_t>(n)] = text;
  DrawLabelBox(p);
  Pause(p, 480);
}

}  // namespace pronset
