#pragma once
// An in-memory 80 x 25 text screen with the console model of the PC:
// one current window, a cursor relative to it, current colours, wrap at the
// window's right edge and scrolling of the window alone.
#include <array>
#include <cstdint>
#include <string>

namespace host {

class Keyboard;

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // background << 4 | foreground
  bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<std::array<Cell, kScreenColumns>, kScreenRows>;

class TextConsole {
 public:
  TextConsole();

  // The attribute in force when the program started (light grey on black).
  static constexpr std::uint8_t kStartAttr = 0x07;

  // Makes the rectangle (1-based, inclusive) the current window and homes
  // the cursor. A rectangle that is empty, has a 0 coordinate or reaches
  // beyond the screen is refused; the result tells whether it was taken.
  bool SetWindow(int x1, int y1, int x2, int y2);

  // Cursor in window coordinates; a position outside the window is ignored.
  void GotoXY(int column, int row);
  int WhereX() const;
  int WhereY() const;

  void SetForeground(int colour);  // 0..15
  void SetBackground(int colour);  // 0..7
  std::uint8_t Attr() const { return attr_; }
  void SetAttr(std::uint8_t attr) { attr_ = attr; }

  // Writes bytes at the cursor. CR returns to column 1, LF moves a row
  // down; any other byte is a character. Writing into the last column
  // wraps at once, and leaving the bottom row scrolls the window.
  void Write(const std::string& bytes);
  void WriteChar(std::uint8_t b);
  void WriteLine(const std::string& bytes = {});

  void ClearWindow();      // blanks in the current colours, cursor to (1, 1)
  void ClearToEndOfRow();  // from the cursor to the window's right edge

  // Line input with echo: Backspace removes the last character, Esc
  // erases the line typed so far, Enter ends it (echoed as a line end),
  // extended keys are ignored. At most `keep` characters are returned;
  // the rest of the typed line is dropped.
  std::string ReadLine(Keyboard& keyboard, std::size_t keep);

  const ScreenCells& Cells() const { return cells_; }
  const Cell& At(int column, int row) const { return cells_[row - 1][column - 1]; }
  // Screen text of one row (columns from..to, 1-based), bytes as stored.
  std::string RowText(int row, int from = 1, int to = kScreenColumns) const;

  // Absolute cursor position, 1-based.
  int CursorColumn() const { return cx_; }
  int CursorRow() const { return cy_; }

  // Grows by one on every change of a cell or the cursor.
  std::uint64_t ChangeCount() const { return changes_; }

 private:
  void NewLine();
  void ScrollUp();

  ScreenCells cells_{};
  int x1_ = 1, y1_ = 1, x2_ = kScreenColumns, y2_ = kScreenRows;
  int cx_ = 1, cy_ = 1;
  std::uint8_t attr_ = kStartAttr;
  std::uint64_t changes_ = 0;
};

}  // namespace host
