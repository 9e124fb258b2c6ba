#pragma once
#include "core/program.h"

namespace pronset {

inline constexpr const char* kMainMenuLine =
    " ESC=Quit  C)lean  F)iling  S)ort  H)elp  P)rint  R)edefine  T)urn Page";

// The main menu loop; left only by the program ending.
[[noreturn]] void MainMenu(Program& p);

// Discards every keystroke waiting in the keyboard buffer.
void FlushKeyboard(Program& p);

// The C)lean command: the whole desktop drawn again.
void RedrawDesktop(Program& p);

// The Esc command: the exit question and the farewell.
void ConfirmExit(Program& p);

}  // namespace pronset
