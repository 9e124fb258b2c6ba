#pragma once
// What a printer stream puts on paper: for each page the runs of text it
// holds, at printer positions, with the print modes they were printed in.
#include <cstdint>
#include <string>
#include <vector>

namespace preview {

// Horizontal positions count 1/360 inch from the left edge of the printable
// line, vertical ones 1/216 inch from the top of the page: the finest steps
// of the pitches and line feeds of a 9-pin printer.
inline constexpr int kXUnitsPerInch = 360;
inline constexpr int kYUnitsPerInch = 216;

// Character widths at each pitch, before double width.
inline constexpr int kPicaWidth = 36;            // 10 cpi
inline constexpr int kEliteWidth = 30;           // 12 cpi
inline constexpr int kCondensedWidth = 21;       // 17.1 cpi
inline constexpr int kCondensedEliteWidth = 18;  // 20 cpi

inline constexpr int kLineHeight = 36;  // 6 lines per inch, the height of one character cell
inline constexpr int kDefaultPageLines = 66;
inline constexpr int kDefaultRightMargin = 80 * kPicaWidth;  // 80 columns, 8 inches

// Print modes, as bits.
enum Mode : std::uint8_t {
  kBold = 1,
  kDoubleStrike = 2,
  kDoubleWidth = 4,
  kUnderline = 8,
  kItalic = 16,
  kLetterQuality = 32,
};

// Characters printed side by side in one mode: byte i of `text` (a byte of
// the PC character set) stands at x + i * advance.
struct TextRun {
  int x = 0;
  int y = 0;  // top of the character cell
  std::uint16_t advance = kPicaWidth;
  std::uint8_t modes = 0;
  std::string text;

  int End() const { return x + advance * static_cast<int>(text.size()); }
};

// A bit image as the print head struck it: columns of dots from the top
// pin down, at `density` columns per inch from x; each column is
// `bytesPerColumn` bytes of `data`, the top dot in the high bit.
struct BitImage {
  int x = 0;
  int y = 0;         // the top pin's row
  int density = 60;  // columns per inch
  int bytesPerColumn = 1;
  int dots = 8;          // dots a column: 8, 9 (two bytes, the second's top bit), 24 or 48
  int dotsPerInch = 72;  // vertically
  std::string data;

  int Columns() const { return static_cast<int>(data.size()) / bytesPerColumn; }
  // Whether dot `d` (from the top) of column `c` is struck.
  bool Dot(int c, int d) const {
    const auto byte = static_cast<std::uint8_t>(data[static_cast<std::size_t>(c * bytesPerColumn + d / 8)]);
    return ((byte >> (7 - d % 8)) & 1) != 0;
  }
};

struct Page {
  int number = 1;                                // from 1
  int length = kDefaultPageLines * kLineHeight;  // the form length it was printed with
  std::vector<TextRun> runs;
  std::vector<BitImage> images;

  // Nothing on it would take ink: no character but blanks, no dot.
  bool Blank() const;
};

// The page as rows of text in columns `columnWidth` units wide, as a
// fixed-pitch screen would show it: row r holds the cells whose top lies in
// [r * kLineHeight, (r + 1) * kLineHeight). A character in a wider mode fills
// its first column and leaves the others blank; a later character over an
// earlier one replaces it unless it is a blank. Trailing blanks are cut.
std::vector<std::string> TextGrid(const Page& page, int columnWidth = kPicaWidth);

}  // namespace preview
