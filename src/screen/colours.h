#pragma once
// Colour pairs and coloured writing at the cursor of the current window.
#include <cstdint>
#include <string>

#include "state/program.h"

namespace pronset {

// The seven colour pairs, foreground on background.
enum class Colour : std::uint8_t {
  WhiteOnBlue,   // desktop, banner, start-up messages
  RedOnGrey,     // title panel, warnings and errors
  BlueOnGrey,    // panels, prompts and notices
  GreyOnBlue,    // light grey on blue
  YellowOnBlue,  // farewell
  BlackOnBlack,  // shadows
  GreyOnBlack,   // the screen left behind
};

// Foreground and background of a colour pair.
const ColourPairEntry& ColourPair(Colour pair);

// Makes the pair the console's colours for what is written next.
void SetColourPair(Program& p, Colour pair);
// Selects the colour pair and writes at most 80 characters at the cursor.
void WriteColoured(Program& p, const std::string& text, Colour pair);
// Moves to (column, row) of the current window, then writes as WriteColoured.
void WriteAt(Program& p, const std::string& text, Colour pair, int column, int row);
// `count` copies of `ch`; a negative count gives the empty text, at most 80.
std::string RepeatChar(char ch, int count);

}  // namespace pronset
