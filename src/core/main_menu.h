#pragma once
#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kMainMenuLine = " ESC=Quit  C)lean  F)iling  S)ort  H)elp  P)rint  R)edefine  T)urn Page";

extern const Menu kMainMenu;

// The main menu loop; left only by the program ending.
// Leaves: always: the program ends (ProgramEnd) from the exit question, or a command goes to another screen.
[[noreturn]] void MainMenu(Program& p);

// Discards every keystroke waiting in the keyboard buffer.
void FlushKeyboard(Program& p);

// The Esc command: the exit question and the farewell.
// Leaves: always: the program ends (ProgramEnd, exit code 0) on yes, to the main menu on no; before that, as
// SaveLabelAs does when the label on display is offered for saving.
[[noreturn]] void ConfirmExit(Program& p);

}  // namespace pronset
