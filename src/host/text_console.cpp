/*
 * Keeps a grid of character cells and moves a cursor through one window of it. Window edges and
 * cursor are held as absolute 1-based screen positions; window coordinates are converted on the
 * way in and out, and 1 is subtracted to index a cell. Text goes through WriteChar, which leaves
 * row changes to NewLine and, on the bottom row, to ScrollUp. ReadLine echoes by the same path, so
 * typed text wraps and scrolls like written text.
 */
#include "host/text_console.h"

#include "host/keyboard.h"

namespace host {

TextConsole::TextConsole() {
  for (auto& row : cells_) row.fill(Cell{' ', kStartAttr});
}

bool TextConsole::SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > kScreenRows || x1 > x2 || y1 > y2) {
    return false;
  }
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  cx_ = x1;
  cy_ = y1;
  ++changes_;
  return true;
}

void TextConsole::GotoXY(int column, int row) {
  const int x = x1_ + column - 1;
  const int y = y1_ + row - 1;
  // In a window from column 10 to 20, column 11 gives x = 20 and is taken; column 12 gives 21 and
  // leaves the cursor alone.
  if (column < 1 || row < 1 || x > x2_ || y > y2_) return;
  cx_ = x;
  cy_ = y;
  ++changes_;
}

int TextConsole::WhereX() const { return cx_ - x1_ + 1; }
int TextConsole::WhereY() const { return cy_ - y1_ + 1; }

void TextConsole::SetForeground(int colour) { attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | (colour & 0x0F)); }

void TextConsole::SetBackground(int colour) {
  // Three bits are kept, so bit 7 ends up clear: colour 9 becomes 1, and over foreground 7 the
  // attribute is 0x17.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((colour & 0x07) << 4));
}

void TextConsole::ScrollUp() {
  // Going from the top down reads each row before it is overwritten. A one-row window skips this
  // loop and is only blanked.
  for (int y = y1_; y < y2_; ++y) {
    for (int x = x1_; x <= x2_; ++x) cells_[y - 1][x - 1] = cells_[y][x - 1];
  }
  for (int x = x1_; x <= x2_; ++x) cells_[y2_ - 1][x - 1] = Cell{' ', attr_};
}

void TextConsole::NewLine() {
  if (cy_ < y2_) {
    ++cy_;
  } else {
    ScrollUp();
  }
}

void TextConsole::WriteChar(std::uint8_t b) {
  ++changes_;
  if (b == '\r') {
    cx_ = x1_;
    return;
  }
  if (b == '\n') {
    NewLine();
    return;
  }
  cells_[cy_ - 1][cx_ - 1] = Cell{b, attr_};
  if (++cx_ > x2_) {
    cx_ = x1_;
    NewLine();
  }
}

void TextConsole::Write(const std::string& bytes) {
  for (unsigned char b : bytes) WriteChar(b);
}

void TextConsole::WriteLine(const std::string& bytes) {
  Write(bytes);
  WriteChar('\r');
  WriteChar('\n');
}

void TextConsole::ClearWindow() {
  for (int y = y1_; y <= y2_; ++y) {
    for (int x = x1_; x <= x2_; ++x) cells_[y - 1][x - 1] = Cell{' ', attr_};
  }
  cx_ = x1_;
  cy_ = y1_;
  ++changes_;
}

void TextConsole::ClearToEndOfRow() {
  for (int x = cx_; x <= x2_; ++x) cells_[cy_ - 1][x - 1] = Cell{' ', attr_};
  ++changes_;
}

namespace {
// The console's own line buffer holds this many characters, as on DOS.
constexpr std::size_t kLineBufferSize = 127;
}  // namespace

std::string TextConsole::ReadLine(Keyboard& keyboard, std::size_t keep) {
  std::string typed;
  auto rubOut = [&] {
    typed.pop_back();
    // Undoes a wrap too: from the left edge the cursor goes back to the right edge of the row
    // above.
    if (cx_ > x1_) {
      --cx_;
    } else if (cy_ > y1_) {
      --cy_;
      cx_ = x2_;
    }
    cells_[cy_ - 1][cx_ - 1] = Cell{' ', attr_};
    ++changes_;
  };
  for (;;) {
    const std::uint8_t key = keyboard.ReadLineKey();
    if (key == 0) {
      keyboard.ReadLineKey();  // the scan code of an extended key
    } else if (key == kEnter) {
      WriteChar('\r');
      WriteChar('\n');
      break;
    } else if (key == kBackspace) {
      if (!typed.empty()) rubOut();
    } else if (key == kEsc) {
      while (!typed.empty()) rubOut();
    } else if (key >= ' ' && typed.size() < kLineBufferSize) {
      typed.push_back(static_cast<char>(key));
      WriteChar(key);
    }
  }
  // Cut only after Enter, so the user can type and correct more than the caller gets.
  if (typed.size() > keep) typed.resize(keep);
  return typed;
}

std::string TextConsole::RowText(int row, int from, int to) const {
  std::string text;
  for (int x = from; x <= to; ++x) text.push_back(static_cast<char>(cells_[row - 1][x - 1].ch));
  return text;
}

}  // namespace host
