#pragma once
// PC colour attributes as terminal colours and colour pairs.
#include <array>
#include <cstdint>

namespace host {

// DOS colour 0..15 to the terminal's (ANSI) colour number: the PC counts
// blue, green, red where ANSI counts red, green, blue.
int AnsiColour(int dosColour);

struct TerminalColour {
  int fg = -1;  // terminal colour, -1 on a terminal without colours
  int bg = -1;
  bool bold = false;     // bright foreground where only 8 colours exist
  bool reverse = false;  // stands for a light background without colours
  bool operator==(const TerminalColour&) const = default;
};

// An attribute byte (background << 4 | foreground; the blink bit is not
// shown) on a terminal with `colours` colours: 16 or more show bright
// foregrounds as colours 8..15, 8 show them bold, fewer show no colour.
TerminalColour MapAttribute(std::uint8_t attr, int colours);

// Colour pairs handed out on first use. Pair 0 is the terminal's own and is
// never handed out; when the terminal has no pair left, Pair answers 0.
class ColourPairs {
 public:
  explicit ColourPairs(int terminalPairs) : limit_(terminalPairs) {}
  struct Pair {
    int number = 0;
    bool fresh = false;  // just allocated: the caller must define it
  };
  Pair For(int fg, int bg);  // terminal colours 0..15

 private:
  int limit_;
  int next_ = 1;
  std::array<int, 256> numbers_{};  // by fg * 16 + bg; 0 while unused
};

}  // namespace host
