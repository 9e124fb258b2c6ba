/*
 * Works on whole screens of cells without touching the terminal: one part finds what changed
 * between two screens, another turns a screen into text. The exit text is gathered row by row, and
 * the last row shown then decides how many empty lines follow.
 */
#include "host/screen_diff.h"

#include <algorithm>

#include "host/cp437.h"

namespace host {

namespace {

bool ShowsBlank(std::uint8_t b) { return b == ' ' || b == 0 || b == 255; }

}  // namespace

std::vector<CellSpan> ChangedSpans(const ScreenCells& before, const ScreenCells& after) {
  std::vector<CellSpan> spans;
  for (int r = 0; r < kScreenRows; ++r) {
    int c = 0;
    while (c < kScreenColumns) {
      if (before[r][c] == after[r][c]) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < kScreenColumns && !(before[r][c] == after[r][c])) ++c;
      // The inner loop stops one past the run, so cells 3 to 5 differing give first 3, last 5.
      spans.push_back({r, first, c - 1});
    }
  }
  return spans;
}

// Column 0 never equals 1, so no empty lines are added.
std::string ScreenTextForExit(const ScreenCells& cells) { return ScreenTextForExit(cells, 0, 0); }

std::string ScreenTextForExit(const ScreenCells& cells, int cursorColumn, int cursorRow) {
  std::string out;
  int lastShown = 0;
  for (int r = 1; r <= kScreenRows; ++r) {
    const auto& row = cells[static_cast<std::size_t>(r - 1)];
    int end = kScreenColumns;
    while (end > 0 && ShowsBlank(row[static_cast<std::size_t>(end - 1)].ch)) --end;
    if (end == 0) continue;
    std::string bytes;
    for (int c = 0; c < end; ++c) bytes += static_cast<char>(row[static_cast<std::size_t>(c)].ch);
    out += Cp437ToUtf8(bytes);
    out += '\n';
    lastShown = r;
  }
  if (lastShown > 0 && cursorColumn == 1) {
    // With the last text on row 10 and the cursor on row 13, rows 11 and 12 add two line feeds.
    for (int r = lastShown + 1; r < cursorRow; ++r) out += '\n';
  }
  return out;
}

std::vector<std::string> SmallTerminalNotice(int columns) {
  std::vector<std::string> lines = {"Please enlarge the terminal to 80 x 25", "or press q or Ctrl-C to quit"};
  // A negative width counts as 0, as the cast would make it huge; the minimum keeps resize from
  // padding short lines.
  for (std::string& line : lines) line.resize(std::min(line.size(), static_cast<std::size_t>(std::max(columns, 0))));
  return lines;
}

}  // namespace host
