/*
 * Holds the fixed table of printer fonts and answers questions about a font index. Fonts 4 and 5
 * have the same codes; what sets First Line Big apart is done by the code that builds the print
 * bytes.
 */
#include "model/fonts.h"

namespace pronset {

const std::array<FontEntry, kFontCount>& FontTable() {
  // The literals are split before E because E is a hex digit and would otherwise be read as part
  // of the \x1b escape.
  static const std::array<FontEntry, kFontCount> table = {{
      {"Draft Mode", "Draft", "TYPE 0  DRAFT TYPE", "\x1b@"},
      {"Bold Face", "Bold", "TYPE 1  BOLD TYPE",
       "\x1b"
       "E"},
      {"Double Strike", "Double Strike", "TYPE 2  DOUBLE STRIKE TYPE", "\x1bG"},
      {"Bold + Double Strike", "Bold + Double Strike", "TYPE 3  BOLD AND DOUBLE STRIKE",
       "\x1b"
       "E\x1bG"},
      {"Double Size Text", "Double Size", "TYPE 4  DOUBLE SIZE", std::string("\x1bW\x01", 3)},
      {"First Line Big Text", "First Line Big", "TYPE 5  FIRST LINE LARGE", std::string("\x1bW\x01", 3)},
      {"Double Size + Bold", "Double Size + Bold", "TYPE 6  DOUBLE SIZE AND BOLD",
       std::string("\x1bW\x01\x1b"
                   "E",
                   5)},
      {"Double Size/Strike ", "Double Size/Strike ", "TYPE 7  DOUBLE SIZE AND DOUBLE STRIKE",
       std::string("\x1bW\x01\x1bG", 5)},
      {"Dbl Size/Strike + Bold", "Dbl Size/Strike + Bold", "TYPE 8  DOUBLE SIZE/DOUBLE STRIKE/BOLD",
       std::string("\x1bW\x01\x1b"
                   "E\x1bG",
                   7)},
  }};
  return table;
}

std::string FontPanelName(int fontIndex) {
  // Index 9 equals kFontCount, so this test must come before the range check, which would name the
  // first font.
  if (fontIndex == kTestAllFonts) return "TEST ALL FONTS";
  if (fontIndex < 0 || fontIndex >= kFontCount) return FontTable()[0].PanelName;
  return FontTable()[static_cast<std::size_t>(fontIndex)].PanelName;
}

bool IsDoubleSizeFont(int fontIndex) {
  return fontIndex == 4 || fontIndex == 6 || fontIndex == 7 || fontIndex == 8 || fontIndex == kTestAllFonts;
}

}  // namespace pronset
