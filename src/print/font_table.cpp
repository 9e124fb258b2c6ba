#include "print/font_table.h"

#include "print/font_test.h"

namespace pronset {

std::int16_t StartFontIndex(const SettingsRecord& settings) {
  const int index = settings.DefaultFontNumber - 1;
  return static_cast<std::int16_t>(index < 0 || index >= kFontCount ? 0 : index);
}

void ApplyFont(Program& p) { SetFontCodes(p.PrintOptions); }

void ApplyFontOrTestFonts(Program& p) {
  if (p.PrintOptions.FontIndex == kTestAllFonts) {
    RunFontTest(p);
  } else {
    ApplyFont(p);
  }
}

}  // namespace pronset
