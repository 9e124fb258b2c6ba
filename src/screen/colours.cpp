#include "screen/colours.h"

#include <algorithm>
#include <array>

namespace pronset {

namespace {
constexpr std::array<ColourPairEntry, 7> kColourPairs = {{
    {15, 1},  // white on blue: desktop, banner, start-up messages
    {4, 7},   // red on light grey: title panel, warnings and errors
    {1, 7},   // blue on light grey: panels, prompts and notices
    {7, 1},   // light grey on blue
    {14, 1},  // yellow on blue: farewell
    {0, 0},   // black on black: shadows
    {7, 0},   // light grey on black: the screen left behind
}};
}  // namespace

const ColourPairEntry& ColourPair(Colour pair) { return kColourPairs.at(static_cast<std::size_t>(pair)); }

void SetColourPair(Program& p, Colour pair) {
  const ColourPairEntry& entry = ColourPair(pair);
  p.host.console.SetForeground(entry.Foreground);
  p.host.console.SetBackground(entry.Background);
}

void WriteColoured(Program& p, const std::string& text, Colour pair) {
  SetColourPair(p, pair);
  p.host.console.Write(text.substr(0, 80));
}

void WriteAt(Program& p, const std::string& text, Colour pair, int column, int row) {
  p.host.console.GotoXY(column, row);
  WriteColoured(p, text, pair);
}

std::string RepeatChar(char ch, int count) {
  return std::string(static_cast<std::size_t>(std::clamp(count, 0, 80)), ch);
}

}  // namespace pronset
