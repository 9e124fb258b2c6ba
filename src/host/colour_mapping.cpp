/*
 * Turns a PC attribute into terminal colours, and a colour combination into a pair number that
 * stays the same once given.
 */
#include "host/colour_mapping.h"

namespace host {

int AnsiColour(int dosColour) {
  static constexpr std::array<int, 8> kSwap = {0, 4, 2, 6, 1, 5, 3, 7};
  // The table swaps the red and blue bits; the bright bit passes through, so 9 becomes 4 + 8 = 12.
  return kSwap[dosColour & 7] + (dosColour & 8);
}

TerminalColour MapAttribute(std::uint8_t attr, int colours) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  TerminalColour out;
  if (colours >= 16) {
    out.fg = AnsiColour(fg);
    out.bg = AnsiColour(bg);
  } else if (colours >= 8) {
    out.fg = AnsiColour(fg & 7);
    out.bg = AnsiColour(bg);
    out.bold = (fg & 8) != 0;
  } else {
    out.bold = (fg & 8) != 0;
    out.reverse = bg != 0;
  }
  return out;
}

ColourPairs::Pair ColourPairs::For(int fg, int bg) {
  const int key = (fg & 15) * 16 + (bg & 15);
  if (numbers_[key] != 0) return {numbers_[key], false};
  // With a limit of 8, pairs 1 to 7 are handed out.
  if (next_ >= limit_) return {0, false};
  numbers_[key] = next_++;
  return {numbers_[key], true};
}

}  // namespace host
