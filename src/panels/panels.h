#pragma once
// The label box and the settings panel of the desktop.
#include "state/program.h"

namespace pronset {

// Redraws the settings panel from PrintOptions and CurrentLabel; stores the
// font's name and the file name in capitals ("NONE" for no name).
void DrawSettingsPanel(Program& p);

// Redraws the label box and its shadow, with the lines when a label is present.
void DrawLabelBox(Program& p);

// Empties slots 1 to 5 of the label; draws nothing.
void ClearLabelLines(Program& p);

}  // namespace pronset
