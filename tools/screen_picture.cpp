// Draws a terminal screen, as `tmux capture-pane -p -e` prints it, into a
// PNG picture in the colours of the PC's text mode.
//   usage: tmux capture-pane -p -e -N -t PANE | screen_picture OUT.png [columns rows]
// (-N keeps the blanks at the ends of rows, whose colours count too.)
#include <cairo.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Turns captured terminal text on standard input into a grid of coloured cells and paints that
// grid into a PNG. Each input line goes through ParseRow, which feeds colour sequences to ApplySgr
// and stamps the resulting pen onto the characters after them. One pen lives in main for the whole
// run, so rows must be parsed from top to bottom. Painting starts only once the grid is complete,
// and the image size follows from the cell size below times columns and rows.
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 20;
constexpr double kFontSize = 16.0;

struct Rgb {
  double r, g, b;
};

// The sixteen colours of a VGA text screen, in the terminal's order
// (black, red, green, yellow, blue, magenta, cyan, white, then bright).
Rgb AnsiColour(int index) {
  static const std::array<unsigned, 16> kPalette = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA,
                                                    0x00AAAA, 0xAAAAAA, 0x555555, 0xFF5555, 0x55FF55, 0xFFFF55,
                                                    0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};
  const unsigned v = kPalette[static_cast<std::size_t>(index & 15)];
  // Cairo takes channels from 0 to 1: index 3 is 0xAA5500, which gives about 0.67, 0.33 and 0.
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

struct Cell {
  std::string text = " ";  // one character, UTF-8
  int fg = 7, bg = 0;
};

// Bold stays apart from fg so that code 22 can bring back the dark colour; ParseRow combines the
// two for each cell.
struct Pen {
  int fg = 7, bg = 0;
  bool bold = false;
};

// Applies the parameters of one SGR sequence.
void ApplySgr(Pen& pen, const std::vector<int>& params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int p = params[i];
    if (p == 0)
      pen = Pen{};
    else if (p == 1)
      pen.bold = true;
    else if (p == 22)
      pen.bold = false;
    else if (p >= 30 && p <= 37)
      pen.fg = p - 30;
    else if (p == 39)
      pen.fg = 7;
    else if (p >= 40 && p <= 47)
      pen.bg = p - 40;
    else if (p == 49)
      pen.bg = 0;
    else if (p >= 90 && p <= 97)
      pen.fg = p - 90 + 8;
    else if (p >= 100 && p <= 107)
      pen.bg = p - 100 + 8;
    else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
      (p == 38 ? pen.fg : pen.bg) = params[i + 2] & 15;
      // Skips the 5 and the colour number, which would otherwise be read as codes of their own: in
      // 38;5;4 the pen gets colour 4 and the loop goes on after it.
      i += 2;
    }
  }
}

// The pen carries over from row to row: the capture gives only changes.
std::vector<Cell> ParseRow(const std::string& line, int columns, Pen& pen) {
  // Cells the line doesn't reach keep their defaults, a blank in colour 7 on 0, whatever the pen
  // holds.
  std::vector<Cell> row(static_cast<std::size_t>(columns));
  int column = 0;
  for (std::size_t i = 0; i < line.size() && column < columns;) {
    if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
      std::size_t end = i + 2;
      std::vector<int> params;
      int value = 0;
      while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == ';')) {
        if (line[end] == ';') {
          params.push_back(value);
          value = 0;
        } else {
          value = value * 10 + (line[end] - '0');
        }
        ++end;
      }
      // The last parameter has no semicolon after it, so it is added here. A bare ESC [ m thus
      // yields a single 0, which resets the pen.
      params.push_back(value);
      if (end < line.size() && line[end] == 'm') ApplySgr(pen, params);
      // Steps over the final letter too. Sequences ending in something other than m are dropped
      // without taking up a column.
      i = end + 1;
      continue;
    }
    // The lead byte tells how many bytes the character has: 0xE2, which begins the block
    // characters, gives 3. Each character fills one cell.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(line[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    Cell& cell = row[static_cast<std::size_t>(column++)];
    cell.text = line.substr(i, length);
    // Bold selects the bright half of the palette: red 1 becomes 9, while a colour already bright
    // stays as it is.
    cell.fg = pen.bold && pen.fg < 8 ? pen.fg + 8 : pen.fg;
    cell.bg = pen.bg;
    i += length;
  }
  return row;
}

void Fill(cairo_t* cr, Rgb c, double x, double y, double w, double h) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Block characters are drawn as rectangles, so rows of them join.
bool DrawBlock(cairo_t* cr, const Cell& cell, double x, double y) {
  const Rgb fg = AnsiColour(cell.fg);
  if (cell.text == "\u2584")
    Fill(cr, fg, x, y + kCellHeight / 2.0, kCellWidth, kCellHeight / 2.0);
  else if (cell.text == "\u2580")
    Fill(cr, fg, x, y, kCellWidth, kCellHeight / 2.0);
  else if (cell.text == "\u2588")
    Fill(cr, fg, x, y, kCellWidth, kCellHeight);
  else
    return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: screen_picture OUT.png [columns rows] < capture\n");
    return 2;
  }
  const int columns = argc == 4 ? std::atoi(argv[2]) : 80;
  const int rows = argc == 4 ? std::atoi(argv[3]) : 25;
  std::vector<std::vector<Cell>> screen;
  Pen pen;
  // The row count is tested before reading, so lines beyond the last row stay unread.
  for (std::string line; static_cast<int>(screen.size()) < rows && std::getline(std::cin, line);) {
    screen.push_back(ParseRow(line, columns, pen));
  }
  while (static_cast<int>(screen.size()) < rows) screen.push_back(ParseRow("", columns, pen));

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kCellWidth, rows * kCellHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kFontSize);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Cell& cell = screen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const double x = c * kCellWidth, y = r * kCellHeight;
      // The background goes first, since the glyph or block is painted over it; a blank needs
      // nothing more.
      Fill(cr, AnsiColour(cell.bg), x, y, kCellWidth, kCellHeight);
      if (cell.text == " " || DrawBlock(cr, cell, x, y)) continue;
      const Rgb fg = AnsiColour(cell.fg);
      cairo_set_source_rgb(cr, fg.r, fg.g, fg.b);
      // Cairo places text by its baseline. This centres the font's height in the cell: with ascent
      // 15 and descent 4, the baseline lies 15.5 below the cell's top.
      cairo_move_to(cr, x, y + (kCellHeight + font.ascent - font.descent) / 2.0);
      cairo_show_text(cr, cell.text.c_str());
    }
  }
  cairo_destroy(cr);
  // An earlier failure to create the surface also shows up in this status, so it is the one check
  // needed before exit.
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "screen_picture: %s: %s\n", argv[1], cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
