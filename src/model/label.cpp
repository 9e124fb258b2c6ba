/*
 * Moves loaded lines into the label's slots from slot 1, a blank standing for an empty line.
 */
#include "model/label.h"

#include <utility>

namespace pronset {

int TakeLoadedLines(CurrentLabelRecord& label, std::vector<std::string> lines) {
  int last = 0;
  for (std::string& line : lines) {
    ++last;
    label.Lines[static_cast<std::size_t>(last)] = line.empty() ? " " : std::move(line);
  }
  const int stored = last;
  for (; last < 5; ++last) label.Lines[static_cast<std::size_t>(last + 1)].clear();
  // Two loaded lines put the marker in slot 6; more than 11 would leave it no slot.
  label.Lines[static_cast<std::size_t>(last + 1)] = kEndMarker;
  label.Present = true;
  label.Changed = false;
  return stored;
}

}  // namespace pronset
