/*
 * Paints the desktop in white on blue and draws the top and bottom rows from half blocks, with an
 * M mark when a mouse is present.
 */
#include "screen/banner.h"

#include "screen/colours.h"
#include "screen/tones.h"

namespace pronset {

namespace {
constexpr char kHalfBlock = static_cast<char>(220);
}  // namespace

void DrawBanner(Program& p) {
  host::TextConsole& console = p.host.console;
  SetColourPair(p, Colour::WhiteOnBlue);
  LowClick(p);
  console.ClearWindow();

  console.GotoXY(2, 1);
  if (p.MousePresent) {
    // Both forms are 32 characters wide (4 + 3 + 25), filling columns 2 to 33.
    console.Write(RepeatChar(kHalfBlock, 4) + " M " + RepeatChar(kHalfBlock, 25));
  } else {
    console.Write(RepeatChar(kHalfBlock, 32));
  }
  console.GotoXY(34, 1);
  const std::string word = "PRONSET";
  std::string banner;
  // Seven letters with six blocks between them take columns 34 to 46.
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (i > 0) banner.push_back(kHalfBlock);
    banner.push_back(word[i]);
  }
  console.Write(banner);
  console.Write(RepeatChar(kHalfBlock, 24) + "v" + "4.85");
  console.GotoXY(76, 1);
  console.Write(RepeatChar(kHalfBlock, 4));
  // Columns 1 and 80 stay blank: nothing touches the bottom-right corner.
  console.GotoXY(2, 25);
  console.Write(RepeatChar(kHalfBlock, 78));
}

}  // namespace pronset
