/*
 * Looks at a finished page in two ways: as a grid of text rows, and for whether anything on it
 * would take ink.
 */
#include "preview/page_model.h"

namespace preview {

std::vector<std::string> TextGrid(const Page& page, int columnWidth) {
  // Rounds up, so a form of 2377 units has 67 rows, the last one only begun.
  const int rows = (page.length + kLineHeight - 1) / kLineHeight;
  std::vector<std::string> grid(static_cast<std::size_t>(rows));
  for (const TextRun& run : page.runs) {
    const int row = run.y / kLineHeight;
    if (row < 0 || row >= rows) continue;
    std::string& line = grid[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      if (run.text[i] == ' ') continue;
      const int x = run.x + run.advance * static_cast<int>(i);
      if (x < 0) continue;
      // Narrow characters can share a column: at an advance of 21 the first two both fall into
      // column 0 of 36 units, and the second one stays.
      const auto column = static_cast<std::size_t>(x / columnWidth);
      if (line.size() <= column) line.resize(column + 1, ' ');
      line[column] = run.text[i];
    }
  }
  return grid;
}

bool Page::Blank() const {
  for (const TextRun& run : runs) {
    // An underline prints even beneath blanks.
    if ((run.modes & kUnderline) != 0 && !run.text.empty()) return false;
    for (const char c : run.text) {
      if (c != ' ' && c != '\0' && c != '\xff') return false;
    }
  }
  for (const BitImage& image : images) {
    for (const char b : image.data) {
      if (b != 0) return false;
    }
  }
  return true;
}

}  // namespace preview
