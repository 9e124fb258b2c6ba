#pragma once
// The nine printer fonts, made from the Epson ESC/P modes.
#include <array>
#include <string>

namespace pronset {

struct FontEntry {
  const char* PanelName;  // shown on the settings panel
  const char* SetupName;  // shown by the setup program
  const char* TestLine;   // the font's line on the font test page
  std::string Codes;      // switches the font on
};

constexpr int kFontCount = 9;
constexpr int kFirstLineBig = 5;
constexpr int kTestAllFonts = 9;

// The fonts 0 to 8 in the order the settings panel steps through them.
const std::array<FontEntry, kFontCount>& FontTable();

// The settings panel's name for a font index: 9 is "TEST ALL FONTS", any
// index outside 0 to 9 shows as the first font.
std::string FontPanelName(int fontIndex);

// The fonts whose every line prints in double width: 4, 6, 7 and 8, and a
// 9 left standing by an abandoned font test.
bool IsDoubleSizeFont(int fontIndex);

}  // namespace pronset
