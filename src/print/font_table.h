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

// Sets FontCodes from FontIndex for the fonts 0 to 8; any other index
// leaves them as they are.
void ApplyFont(Program& p);

// ApplyFont, except that index 9 (TEST ALL FONTS) offers the font test.
// Leaves: to the main menu when the font test finds the printer not ready (RunFontTest).
void ApplyFontOrTestFonts(Program& p);

}  // namespace pronset
