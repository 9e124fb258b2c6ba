/*
 * Turns terminal input into what a PC program would read, and the PC screen into what a terminal
 * can show. Characters enter EscapeReader::Feed, which swallows escape sequences and hands plain
 * characters to KeyBytesForChar; KeyBuffer keeps keys whole but gives them out a byte at a time.
 * MouseTracker gathers button events in bit masks until Read reports them. For output, attributes
 * become terminal colours, and two screens are compared for the spans that differ. The time is
 * passed in by the caller.
 */
#include "host/key_mapping.h"

#include <algorithm>

#include "host/cp437.h"

namespace host {

namespace {

KeyBytes One(std::uint8_t b) { return KeyBytes{1, {b, 0}}; }
KeyBytes Extended(std::uint8_t scan) { return KeyBytes{2, {0, scan}}; }

// Bytes 0 and 255 look the same as a space in the PC character set.
bool ShowsBlank(std::uint8_t b) { return b == ' ' || b == 0 || b == 255; }

}  // namespace

// Counts from 1 and relies on the function keys being consecutive in NamedKey; `n` is not checked.
NamedKey FunctionKey(int n) { return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + n - 1); }

KeyBytes KeyBytesForChar(char32_t c) {
  if (c == U'\r' || c == U'\n') return One(13);
  if (c == 127 || c == 8) return One(8);
  // A lone 0 would read as the prefix of an extended key, so the NUL character goes out as 0 and
  // 3.
  if (c == 0) return Extended(3);
  if (c < 32) return One(static_cast<std::uint8_t>(c));
  const int b = UnicodeToCp437(c);
  if (b <= 0) return {};
  return One(static_cast<std::uint8_t>(b));
}

KeyBytes KeyBytesForKey(NamedKey key) {
  switch (key) {
    case NamedKey::Up:
      return Extended(72);
    case NamedKey::Down:
      return Extended(80);
    case NamedKey::Left:
      return Extended(75);
    case NamedKey::Right:
      return Extended(77);
    case NamedKey::Home:
      return Extended(71);
    case NamedKey::End:
      return Extended(79);
    case NamedKey::PageUp:
      return Extended(73);
    case NamedKey::PageDown:
      return Extended(81);
    case NamedKey::Insert:
      return Extended(82);
    case NamedKey::Delete:
      return Extended(83);
    case NamedKey::Enter:
      return One(13);
    case NamedKey::Backspace:
      return One(8);
    case NamedKey::BackTab:
      return Extended(15);
    case NamedKey::F11:
      return Extended(133);
    case NamedKey::F12:
      return Extended(134);
    default:
      break;
  }
  // F1 to F10 have the scan codes 59 to 68; F11 and F12 do not follow on from them and are handled
  // above.
  const int n = static_cast<int>(key) - static_cast<int>(NamedKey::F1);
  if (n >= 0 && n < 10) return Extended(static_cast<std::uint8_t>(59 + n));
  return {};
}

std::vector<std::string> SmallTerminalNotice(int columns) {
  std::vector<std::string> lines = {"Please enlarge the terminal to 80 x 25", "or press q or Ctrl-C to quit"};
  // A negative width is raised to 0 before the cast, which would otherwise make it huge; the
  // minimum keeps resize from padding a short line.
  for (std::string& line : lines) line.resize(std::min(line.size(), static_cast<std::size_t>(std::max(columns, 0))));
  return lines;
}

bool EndsProgramAtNotice(const KeyBytes& key) {
  return key.count == 1 && (key.bytes[0] == 3 || key.bytes[0] == 'q' || key.bytes[0] == 'Q');
}

// Scan codes run along each keyboard row, so a letter's place in its row is added to the row's
// first code: S is second in its row, 30 + 1 = 31.
KeyBytes AltKeyFor(char32_t c) {
  static constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr std::uint8_t kFirstScan[] = {16, 30, 44};
  if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; kRows[r][i] != '\0'; ++i) {
      if (c == static_cast<char32_t>(kRows[r][i])) return Extended(static_cast<std::uint8_t>(kFirstScan[r] + i));
    }
  }
  if (c >= U'1' && c <= U'9') return Extended(static_cast<std::uint8_t>(120 + (c - U'1')));
  // On the keyboard 0 comes after 9, whose code is 128.
  if (c == U'0') return Extended(129);
  return {};
}

KeyBytes EscapeReader::Feed(char32_t c) {
  switch (state_) {
    case State::Idle:
      if (c == 27) {
        state_ = State::AfterEsc;
        return {};
      }
      return KeyBytesForChar(c);
    case State::AfterEsc:
      if (c == U'[') {
        state_ = State::Csi;
      } else if (c == U'O') {
        state_ = State::Ss3;
      } else if (c == 27) {
        // The state stays AfterEsc, so Esc Esc [ A gives one Esc key and the rest is dropped as a
        // sequence.
        return One(27);  // Esc twice: the first was the key, the second may lead a sequence
      } else {
        state_ = State::Idle;
        return AltKeyFor(c);
      }
      return {};
    case State::Csi:
      // Parameter and intermediate bytes go on; a final byte ends it; any
      // other character was not part of it.
      if (c >= 0x20 && c <= 0x3F) return {};
      state_ = State::Idle;
      if (c >= 0x40 && c <= 0x7E) return {};
      // The state is Idle by now, so this goes one level deep at most; an Esc that breaks off a
      // sequence starts a new one.
      return Feed(c);
    case State::Ss3:
      state_ = State::Idle;
      return {};
  }
  return {};
}

// Only an Esc with nothing after it becomes a key; a sequence cut short after [ or O is dropped.
KeyBytes EscapeReader::End() {
  const bool loneEsc = state_ == State::AfterEsc;
  state_ = State::Idle;
  return loneEsc ? One(27) : KeyBytes{};
}

void KeyBuffer::Push(const KeyBytes& key) {
  // Pop reads a byte before it looks at the count, so an empty key must not get into the queue.
  if (key.count > 0) keys_.push_back(key);
}

// The queue must not be empty. An extended key takes two calls, and `taken_` remembers how far the
// front key has been read.
std::uint8_t KeyBuffer::Pop() {
  const KeyBytes& key = keys_.front();
  const std::uint8_t b = key.bytes[static_cast<std::size_t>(taken_)];
  if (++taken_ >= key.count) {
    keys_.pop_front();
    taken_ = 0;
  }
  return b;
}

void KeyBuffer::KeepFirst(std::size_t keys) {
  if (taken_ > 0 && keys == 0) keys = 1;  // the rest of a key half read stays
  if (keys_.size() > keys) keys_.resize(keys);
}

// DOS has blue in bit 0 and red in bit 2, ANSI the other way round; the intensity bit is kept.
// Light red, 12, becomes 1 + 8 = 9.
int AnsiColour(int dosColour) {
  static constexpr std::array<int, 8> kSwap = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwap[dosColour & 7] + (dosColour & 8);
}

// Bits 0 to 3 are the foreground and 4 to 6 the background; bit 7 is ignored. With 16 colours 0x1E
// gives foreground 11 on background 4; with 8 it gives 3 in bold on 4.
TerminalColour MapAttribute(std::uint8_t attr, int colours) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  TerminalColour out;
  if (colours >= 16) {
    out.fg = AnsiColour(fg);
    out.bg = AnsiColour(bg);
  } else if (colours >= 8) {
    out.fg = AnsiColour(fg & 7);
    out.bg = AnsiColour(bg);
    out.bold = (fg & 8) != 0;
  } else {
    out.bold = (fg & 8) != 0;
    // Without colours, any background but black is shown as reverse.
    out.reverse = bg != 0;
  }
  return out;
}

// A 0 in `numbers_` means the combination has no pair yet. The flag is true only on the call that
// assigns the number; once `limit_` is reached, new combinations get pair 0.
ColourPairs::Pair ColourPairs::For(int fg, int bg) {
  const int key = (fg & 15) * 16 + (bg & 15);
  if (numbers_[key] != 0) return {numbers_[key], false};
  if (next_ >= limit_) return {0, false};
  numbers_[key] = next_++;
  return {numbers_[key], true};
}

namespace {

constexpr std::uint16_t kProgramButtons = kLeftButton | kRightButton;

int ButtonSlot(std::uint16_t button) { return button == kLeftButton ? 0 : 1; }

}  // namespace

void MouseTracker::Event(std::uint16_t button, MouseAction action, int column, int row, long nowMs) {
  if (button != kLeftButton && button != kRightButton) return;
  const bool inside = column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
  const auto others = static_cast<std::uint16_t>(~button);
  if (inside) {
    column_ = column;
    row_ = row;
  }
  const bool counts = inside && !Guarded(nowMs);
  switch (action) {
    case MouseAction::Press:
      if (inside) {
        // A press reported again while the button is down keeps the first time, so repeats do not
        // prolong the hold.
        if ((down_ & button) == 0) pressedAtMs_[ButtonSlot(button)] = nowMs;
        down_ |= button;
        if (counts) {
          latched_ |= button;
          stale_ &= others;
        } else {
          stale_ |= button;
        }
      } else {
        ignored_ |= button;
      }
      break;
    case MouseAction::Release:
      // Reached with the button up when its press was never reported; a press outside the screen
      // is ruled out by `ignored_`.
      if ((down_ & button) == 0 && (ignored_ & button) == 0 && counts) latched_ |= button;
      down_ &= others;
      ignored_ &= others;
      stale_ &= others;
      break;
    case MouseAction::Click:
      if (counts) latched_ |= button;
      down_ &= others;
      stale_ &= others;
      break;
  }
}

void MouseTracker::Drop(std::uint16_t buttons) {
  ignored_ |= buttons;
  down_ &= static_cast<std::uint16_t>(~buttons);
  stale_ &= static_cast<std::uint16_t>(~buttons);
}

void MouseTracker::KeyTyped() { Drop(down_); }

void MouseTracker::BeginWait(int guardMs, long nowMs) {
  latched_ = 0;
  if (guardMs > 0) {
    stale_ = down_;
    guardEndMs_ = nowMs + guardMs;
  } else {
    stale_ = 0;
    guardEndMs_ = 0;
  }
}

MouseRegisters MouseTracker::Read(long nowMs) {
  for (std::uint16_t button : {kLeftButton, kRightButton}) {
    if ((down_ & button) != 0 && nowMs - pressedAtMs_[ButtonSlot(button)] >= kHeldAtMostMs) Drop(button);
  }
  MouseRegisters out;
  out.ax = 3;
  // A press already released still shows once through `latched_`, while a stale button is masked
  // out although it is down.
  out.bx = static_cast<std::uint16_t>(((down_ & ~stale_) | latched_) & kProgramButtons);
  out.cx = static_cast<std::uint16_t>((column_ - 1) * 8);
  out.dx = static_cast<std::uint16_t>((row_ - 1) * 8);
  latched_ = 0;
  return out;
}

void MouseTracker::Reset() {
  down_ = 0;
  ignored_ = 0;
  latched_ = 0;
  stale_ = 0;
  guardEndMs_ = 0;
  column_ = 41;
  row_ = 13;
  pointer_ = -1;
}

MouseRegisters MouseTracker::Call(MouseRegisters in, bool present, long nowMs) {
  if (!present) return in;
  switch (in.ax) {
    case 0:
      Reset();
      return MouseRegisters{0xFFFF, 3, in.cx, in.dx};
    case 1:
      // Shows do not pile up above 0 but hides do, so two hides need two shows.
      if (pointer_ < 0) ++pointer_;
      return in;
    case 2:
      --pointer_;
      return in;
    case 3:
      return Read(nowMs);
    default:
      return in;
  }
}

// Rows and columns count from 0 and both ends are included: changes in cells 3 to 5 of a row give
// one span from 3 to 5, and an equal cell between two changes splits them.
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
      spans.push_back({r, first, c - 1});
    }
  }
  return spans;
}

// Column 0 is never the cursor column 1, so no empty lines are added at the end.
std::string ScreenTextForExit(const ScreenCells& cells) { return ScreenTextForExit(cells, 0, 0); }

std::string ScreenTextForExit(const ScreenCells& cells, int cursorColumn, int cursorRow) {
  std::string out;
  int lastShown = 0;
  for (int r = 1; r <= kScreenRows; ++r) {
    const auto& row = cells[static_cast<std::size_t>(r - 1)];
    int end = kScreenColumns;
    while (end > 0 && ShowsBlank(row[static_cast<std::size_t>(end - 1)].ch)) --end;
    // A blank row is left out altogether, without even an empty line.
    if (end == 0) continue;
    std::string bytes;
    for (int c = 0; c < end; ++c) bytes += static_cast<char>(row[static_cast<std::size_t>(c)].ch);
    out += Cp437ToUtf8(bytes);
    out += '\n';
    lastShown = r;
  }
  // With the cursor at the start of a line, the gap above it is kept: last text in row 10 and
  // cursor in row 13 add two empty lines.
  if (lastShown > 0 && cursorColumn == 1) {
    for (int r = lastShown + 1; r < cursorRow; ++r) out += '\n';
  }
  return out;
}

}  // namespace host
