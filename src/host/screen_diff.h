#pragma once
// The cells to send to the terminal, the text left on the normal screen at
// the end, and the notice shown while the terminal is too small.
#include <string>
#include <vector>

#include "host/text_console.h"

namespace host {

// A run of cells on one row that differ between two screens (0-based row,
// first and last column inclusive).
struct CellSpan {
  int row = 0, first = 0, last = 0;
  bool operator==(const CellSpan&) const = default;
};
std::vector<CellSpan> ChangedSpans(const ScreenCells& before, const ScreenCells& after);

// The rows of a screen that show anything, in UTF-8, trailing blanks cut,
// each ended by a line feed; the rows that show nothing are left out.
std::string ScreenTextForExit(const ScreenCells& cells);
// The same, and when the cursor stands at column 1 below the last of those
// rows, the empty rows the program's line ends left above it, so that
// "PROGRAM ABORTED..." keeps the empty line written after it.
std::string ScreenTextForExit(const ScreenCells& cells, int cursorColumn, int cursorRow);

// The notice shown instead of the screen while the terminal is smaller
// than 80 x 25, a line a row, each cut to `columns`.
std::vector<std::string> SmallTerminalNotice(int columns);

}  // namespace host
