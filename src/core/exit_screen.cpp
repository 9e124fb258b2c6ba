#include "core/main_menu.h"
#include "panels/panels.h"
#include "screen/colours.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "screen/yes_no.h"
#include "state/control.h"
#include "storage/label_file.h"
#include "storage/save_dialogue.h"

namespace pronset {

namespace {

void ShowExitTitle(Program& p) {
  HideMouse(p);
  ShowScreenTitle(p, "  E X I T");
  LowClick(p);
  ClearMessageLine(p);
}

// True when the user confirms; Enter, Esc, N or a right click keep the
// program running.
bool AskConfirmExit(Program& p) {
  ShowExitTitle(p);
  HighClick(p);
  WriteAt(p, "CONFIRM EXIT (y/N)? ", kNoticePair, 28, 1);
  ShowMouse(p);
  return IsYes(ReadGuardedYesNo(p));
}

// Row 10 of the farewell: EXITING THE PRONSET, letters one column apart.
std::uint8_t FarewellChar(int column, int row) {
  static const char* const kRow10 = "E X I T I N G   T H E   P R O N S E T";
  if (row != 10 || column < 20 || column > 56) return ' ';
  return static_cast<std::uint8_t>(kRow10[column - 20]);
}

// Leaves: always: the program ends (ProgramEnd, exit code 0).
[[noreturn]] void Farewell(Program& p) {
  host::TextConsole& console = p.host.console;
  ActivateWindow(p, p.Windows.FullScreen);
  SetColourPair(p, Colour::YellowOnBlue);
  HideMouse(p);
  // Column 80 is never written, so the screen does not scroll.
  for (int column = 1; column <= 79; ++column) {
    for (int row = 1; row <= 25; ++row) {
      console.GotoXY(column, row);
      console.WriteChar(FarewellChar(column, row));
    }
  }
  Pause(p, 1000);
  SetColourPair(p, Colour::GreyOnBlack);
  console.ClearWindow();
  throw ProgramEnd{0};
}

}  // namespace

[[noreturn]] void ConfirmExit(Program& p) {
  ShowExitTitle(p);
  ShowMouse(p);
  if (DisplayedLabelNeedsSaving(p)) AskSaveChanged(p);
  if (!AskConfirmExit(p)) {
    DrawSettingsPanel(p);
    GoToMainMenu();
  }
  Farewell(p);
}

}  // namespace pronset
