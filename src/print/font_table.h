#pragma once
// The font of the settings and the font chosen on the settings panel.
#include <cstdint>
#include <string>

#include "model/fonts.h"
#include "state/program.h"

namespace pronset {

// The font index of the settings' default font: its number less one, or
// the first font when that lies outside 0 to 8.
std::int16_t StartFontIndex(const SettingsRecord& settings);

// Sets FontCodes from FontIndex for the fonts 0 to 8; index 9 runs the font
// test; any other index leaves them as they are.
// Leaves: to the main menu when index 9's font test finds the printer not ready (RunFontTest).
void ApplyFont(Program& p);

}  // namespace pronset
