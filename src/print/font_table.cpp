/*
 * Turns the settings' font number into a checked table index, and an index into printer codes or a
 * run of the font test.
 */
#include "print/font_table.h"

#include "print/font_test.h"

namespace pronset {

std::int16_t StartFontIndex(const SettingsRecord& settings) {
  // Number 3 gives index 2; number 0 gives -1 and falls back to index 0.
  const int index = settings.DefaultFontNumber - 1;
  return static_cast<std::int16_t>(index < 0 || index >= kFontCount ? 0 : index);
}

void ApplyFont(Program& p) {
  const int index = p.PrintOptions.FontIndex;
  if (index >= 0 && index < kFontCount) {
    p.PrintOptions.FontCodes = FontTable()[static_cast<std::size_t>(index)].Codes;
  } else if (index == kTestAllFonts) {
    RunFontTest(p);
  }
}

}  // namespace pronset
