/*
 * Gives the label layouts their access to the lines of the current label, and pads lines or sends
 * empty ones.
 */
#include "print/label_layout.h"

#include "print/font_table.h"
#include "print/printer_channel.h"

namespace pronset {

std::string& LabelSlot(Program& p, int slot) { return p.CurrentLabel.Lines[static_cast<std::size_t>(slot)]; }

bool FirstLineBig(const Program& p) { return p.PrintOptions.FontIndex == kFirstLineBig; }

const std::string& ExtendSlot(Program& p, int slot, std::size_t width) {
  std::string& line = LabelSlot(p, slot);
  // The padding stays in CurrentLabel: "ABC" at width 29 gains 26 spaces.
  if (line.size() < width) line.resize(width, ' ');
  return line;
}

void WriteEmptyLines(Program& p, int count) {
  for (int n = 0; n < count; ++n) WriteLineToPrinter(p);
}

}  // namespace pronset
