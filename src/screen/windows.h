#pragma once
// The fixed window table of the desktop.
#include "screen/colours.h"
#include "state/program.h"

namespace pronset {

void DefineWindow(ScreenWindow& window, int x1, int y1, int x2, int y2, int videoMode);
void BuildWindowTable(Program& p);

// Makes the window current, cursor at its (1, 1), and applies its colours:
// video mode 1 gives the colours in force at program start, 2 black on
// light grey. A rectangle outside the screen leaves everything as it was.
void ActivateWindow(Program& p, const ScreenWindow& window);

// Clears the screen, makes FullScreen current and clears it again.
void ResetFullScreen(Program& p);

// Clears a panel's shadow window in black (colour pair 5).
void DrawShadow(Program& p, const ScreenWindow& shadow);

// Makes a panel current in a colour pair, without clearing it.
void SelectPanel(Program& p, const ScreenWindow& panel, Colour pair);

}  // namespace pronset
