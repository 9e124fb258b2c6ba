#include "print/print_menu.h"

#include <cctype>

#include "host/keyboard.h"
#include "print/font_table.h"
#include "print/label_print.h"
#include "print/print_jobs.h"
#include "print/print_rules.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "state/control.h"

namespace pronset {

namespace {

constexpr MenuArea kPrintAreas[] = {{16, 80, host::kEsc}, {104, 208, 'P'}, {232, 440, 'S'}, {464, 592, 'A'}};
constexpr MenuArea kAllPrintAreas[] = {{16, 128, host::kEsc}, {176, 272, 'A'}, {440, 584, 'F'}};

// The list job prints in one column and not in First Line Big.
// Leaves: always: to the main menu, when the list is printed or a rule refused.
[[noreturn]] void SendLabelList(Program& p) {
  if (p.PrintOptions.TwoColumns) {
    ShowRuleNotice(p, "NOTICE: Selected WIDTH Not Allowed In List Mode !", 15);
    AskSingleWidth(p);
  }
  if (p.PrintOptions.FontIndex == kFirstLineBig) {
    ShowRuleNotice(p, "NOTICE: Selected FONT Not Allowed In List Mode !", 16);
    AskBoldFont(p);
  }
  PrintLabelList(p);
}

}  // namespace

const Menu kPrintMenu{ClickScreen::PrintMenu, "  P R I N T", kPrintMenuLine, "\r\033AaPpSs", kPrintAreas};
// Shown under the print menu's title: it names no screen of its own.
const Menu kAllPrintMenu{ClickScreen::AllPrintMenu, nullptr, kAllPrintMenuLine, "\r\033AaFf", kAllPrintAreas};

void PrintMenu(Program& p) {
  ShowMenu(p, kPrintMenu);
  const std::uint8_t key = ReadMenuCommand(p, kPrintMenu);
  if (key == host::kEnter || key == host::kEsc) GoToMainMenu();
  if (key == 'S' || key == 's') SendLabelList(p);
  if (key == 'A' || key == 'a') AllPrintMenu(p);
  // P, or a key that a click produced.
  LongLineRule(p);
  if (key == 'P' || key == 'p') PrintCurrentLabel(p);
  GoToMainMenu();
}

void AllPrintMenu(Program& p) {
  LowClick(p);
  HideMouse(p);
  ClearMessageLine(p);
  p.host.console.WriteLine(kAllPrintMenu.line);
  ShowMouse(p);
  const std::uint8_t key = ReadMenuCommand(p, kAllPrintMenu);
  const int font = p.PrintOptions.FontIndex;
  if (p.PrintOptions.TwoColumns && font >= 4 && font <= kTestAllFonts) {
    ShowRuleNotice(p, "NOTICE: Selected FONT Not Allowed In MULTI COLUMN Mode!", 8);
    AskBoldFont(p);
  }
  if (key == 'F' || key == 'f') {
    LowClick(p);
    WarnWideFont(p);
    PrintLabelRange(p);
  }
  if (key == 'A' || key == 'a') {
    LowClick(p);
    WarnWideFont(p);
    PrintAllLabels(p);
  }
  GoToMainMenu();
}

}  // namespace pronset
