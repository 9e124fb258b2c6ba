#include "label/redefine_menu.h"

#include <cctype>

#include "host/keyboard.h"
#include "label/text_entry.h"
#include "labelfile/label_format.h"
#include "panels/panels.h"
#include "print/font_table.h"
#include "screen/colours.h"
#include "screen/hot_spots.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "state/control.h"

namespace pronset {

namespace {

constexpr MenuArea kRedefineAreas[] = {
    {16, 108, host::kEsc}, {109, 172, 'F'}, {173, 246, 'W'}, {247, 300, '<'}, {301, 346, '>'},
    {347, 402, '-'},       {403, 451, '+'}, {452, 508, 'E'}, {509, 592, 'R'},
};

constexpr int kMaxSpaces = 50;
// The console's line buffer for the typed reply.
constexpr std::size_t kReplyKept = 127;

std::int16_t StepUp(std::int16_t value, int top) { return static_cast<std::int16_t>(value >= top ? 1 : value + 1); }
std::int16_t StepDown(std::int16_t value, int top) { return static_cast<std::int16_t>(value <= 1 ? top : value - 1); }

// Leaves: to the main menu when the font test's printer check fails.
void StepFont(Program& p) {
  PrintOptionsRecord& o = p.PrintOptions;
  o.FontIndex = static_cast<std::int16_t>(o.FontIndex >= 9 ? 0 : o.FontIndex + 1);
  DrawSettingsPanel(p);
  ApplyFontOrTestFonts(p);
}

// The settings' font is one of 0 to 8: no font test starts here.
void ResetOptions(Program& p) {
  PrintOptionsRecord& o = p.PrintOptions;
  o.Spaces = 1;
  o.Copies = 1;
  // Only "SINGLE" gives one column here, unlike start-up, where only
  // "DOUBLE" gives two.
  o.TwoColumns = p.Settings.DefaultWidthWord != "SINGLE";
  o.FontIndex = StartFontIndex(p.Settings);
  ApplyFont(p);
  DrawSettingsPanel(p);
}

// Asks "Which Line To Edit" until the reply lies in 0..5.
// Leaves: to the main menu when a click loads a listed name.
int AskLineToEdit(Program& p) {
  host::TextConsole& console = p.host.console;
  for (;;) {
    p.Dialogue.EditLineNumber = 0;
    HideMouse(p);
    ClearMessageLine(p);
    HighClick(p);
    console.Write("                   Which Line To Edit (0 TO EXIT)? ");
    ShowMouse(p);
    WaitKeyOrClick(p);
    if (p.MouseState.AnyDown) {
      HotSpotKey(p, ClickScreen::EditPrompt);
      return p.Dialogue.EditLineNumber;
    }
    std::optional<long> reply;
    while (!(reply = ReadLineNumberReply(console.ReadLine(p.host.keyboard, kReplyKept)))) {
    }
    if (*reply >= 0 && *reply <= 5) {
      p.Dialogue.EditLineNumber = static_cast<int>(*reply);
      return p.Dialogue.EditLineNumber;
    }
  }
}

void RefuseEdit(Program& p) {
  ShowMessage(p, "NO EDIT: No Label(s) Found To Edit !", kNoticePair, 20);
  ErrorTone(p);
  Pause(p, 1800);
}

// Retypes one line of the label and ends in the main menu; returns, for
// the menu to show itself again, without a label or when the user gives
// line 0.
// Leaves: to the main menu after the edit, or when a click loads a listed name.
void EditSingleLine(Program& p) {
  if (!p.CurrentLabel.Present) {
    RefuseEdit(p);
    return;
  }
  const int line = AskLineToEdit(p);
  if (line == 0) return;
  p.CurrentLabel.Changed = true;
  DrawSettingsPanel(p);
  ShowMessage(p, "Enter Text In Line !", kNoticePair, 27);
  Pause(p, 700);
  AcceptLine(p, line, ReadLabelLine(p, line));
  GoToMainMenu();
}

}  // namespace

const Menu kRedefineMenu{ClickScreen::RedefineMenu, "R E D E F I N E", kRedefineMenuLine, "\r\033FfWw<,>.-_+=EeRr",
                         kRedefineAreas};

std::optional<long> ReadLineNumberReply(const std::string& line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;
  const std::size_t end = line.find_first_of(" \t", i);
  const std::string word = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
  std::size_t digits = (word[0] == '+' || word[0] == '-') ? 1 : 0;
  if (digits == word.size()) return 0;
  long value = 0;
  for (std::size_t k = digits; k < word.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(word[k]))) return 0;
    if (value < 100000) value = value * 10 + (word[k] - '0');  // far outside 0..5 either way
  }
  return word[0] == '-' ? -value : value;
}

void RedefineMenu(Program& p) {
  for (;;) {
    ShowMenu(p, kRedefineMenu);
    const std::uint8_t key = ReadMenuCommand(p, kRedefineMenu);
    PrintOptionsRecord& o = p.PrintOptions;
    switch (key) {
      case host::kEnter:
      case host::kEsc:
        GoToMainMenu();
        break;
      case 'E':
      case 'e':
        EditSingleLine(p);
        break;
      case 'F':
      case 'f':
        LowClick(p);
        StepFont(p);
        break;
      case 'W':
      case 'w':
        LowClick(p);
        o.TwoColumns = !o.TwoColumns;
        break;
      case '<':
      case ',':
        LowClick(p);
        o.Copies = StepDown(o.Copies, kMostCopies);
        break;
      case '>':
      case '.':
        LowClick(p);
        o.Copies = StepUp(o.Copies, kMostCopies);
        break;
      case '-':
      case '_':
        LowClick(p);
        o.Spaces = StepDown(o.Spaces, kMaxSpaces);
        break;
      case '+':
      case '=':
        LowClick(p);
        o.Spaces = StepUp(o.Spaces, kMaxSpaces);
        break;
      case 'R':
      case 'r':
        LowClick(p);
        ResetOptions(p);
        break;
      default:
        break;
    }
    DrawSettingsPanel(p);
  }
}

}  // namespace pronset
