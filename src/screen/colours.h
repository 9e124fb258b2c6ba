#pragma once
// Colour pairs and coloured writing at the cursor of the current window.
#include <string>

#include "state/program.h"

namespace pronset {

// Foreground and background of the seven colour pairs, indexed 0 to 6.
const ColourPairEntry& ColourPair(int index);

void SetColourPair(Program& p, int index);
// Selects the colour pair and writes at most 80 characters at the cursor.
void WriteColoured(Program& p, const std::string& text, int pair);
// Moves to (column, row) of the current window, then writes as WriteColoured.
void WriteAt(Program& p, const std::string& text, int pair, int column, int row);
// `count` copies of `ch`; a negative count gives the empty text, at most 80.
std::string RepeatChar(char ch, int count);

}  // namespace pronset
