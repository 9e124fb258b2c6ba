#pragma once
// What the terminal host translates between a terminal and the PC, kept free
// of curses so it can be tested: typed characters and named keys to PC key
// bytes, PC colour attributes to terminal colours and colour pairs, mouse
// button events to driver readings, the cells to send to the terminal, and
// the text left on the normal screen at the end.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "host/mouse.h"
#include "host/text_console.h"

namespace host {

// One key as the PC keyboard buffer holds it: one byte, or 0 and a scan code.
// `count` is 0 for a key the program never sees.
struct KeyBytes {
  int count = 0;
  std::array<std::uint8_t, 2> bytes{};
  bool operator==(const KeyBytes&) const = default;
};

// The keys a terminal names rather than types.
enum class NamedKey {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Enter,
  Backspace,
  BackTab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// F1 for 1 up to F12 for 12.
NamedKey FunctionKey(int n);

// A character typed on the terminal: Enter (CR or LF) is 13, Backspace
// (DEL or Ctrl-H) is 8, other control characters stand for themselves,
// Ctrl-@ is the PC's extended 0, 3; printable characters become their PC
// byte, and one the code page lacks is dropped.
KeyBytes KeyBytesForChar(char32_t c);
KeyBytes KeyBytesForKey(NamedKey key);

// The bytes a terminal sends after an Esc that ncurses did not make into a
// key: Alt+character (Esc, then the character), and control sequences it
// does not know (Esc [ ... final byte, Esc O and one byte). None of them is
// Esc: Alt+letter and Alt+digit become the PC's extended Alt keys (0 and a
// scan code), everything else is dropped whole. Fed one character at a
// time; End() says that nothing more came at once, which makes a lone Esc
// the Esc key.
class EscapeReader {
 public:
  // The key bytes for `c`, given what came before; a character in the
  // middle of a sequence gives none.
  KeyBytes Feed(char32_t c);
  KeyBytes End();
  // A key ncurses decoded follows: an Esc just before it was its Alt.
  void KeyDecoded() { state_ = State::Idle; }
  bool Idle() const { return state_ == State::Idle; }

 private:
  enum class State { Idle, AfterEsc, Csi, Ss3 };
  State state_ = State::Idle;
};

// The notice shown instead of the screen while the terminal is smaller
// than 80 x 25, a line a row, each cut to `columns`.
std::vector<std::string> SmallTerminalNotice(int columns);

// Whether a key typed while the notice stands ends the program (Ctrl-C, q
// or Q); every other key typed then is dropped.
bool EndsProgramAtNotice(const KeyBytes& key);

// The PC's Alt key for a character (Alt-F is 0, 33); no bytes for a
// character without one.
KeyBytes AltKeyFor(char32_t c);

// The keys waiting to be read, as whole keys of one or two bytes.
class KeyBuffer {
 public:
  void Push(const KeyBytes& key);
  bool Empty() const { return keys_.empty(); }
  std::size_t Keys() const { return keys_.size(); }
  // The next byte; an extended key gives its 0, then its scan code.
  std::uint8_t Pop();
  // Drops the keys after the first `keys` (a key half read counts as one).
  void KeepFirst(std::size_t keys);

 private:
  std::deque<KeyBytes> keys_;
  int taken_ = 0;  // bytes of the front key already read
};

// DOS colour 0..15 to the terminal's (ANSI) colour number: the PC counts
// blue, green, red where ANSI counts red, green, blue.
int AnsiColour(int dosColour);

struct TerminalColour {
  int fg = -1;  // terminal colour, -1 on a terminal without colours
  int bg = -1;
  bool bold = false;     // bright foreground where only 8 colours exist
  bool reverse = false;  // stands for a light background without colours
  bool operator==(const TerminalColour&) const = default;
};

// An attribute byte (background << 4 | foreground; the blink bit is not
// shown) on a terminal with `colours` colours: 16 or more show bright
// foregrounds as colours 8..15, 8 show them bold, fewer show no colour.
TerminalColour MapAttribute(std::uint8_t attr, int colours);

// Colour pairs handed out on first use. Pair 0 is the terminal's own and is
// never handed out; when the terminal has no pair left, Pair answers 0.
class ColourPairs {
 public:
  explicit ColourPairs(int terminalPairs) : limit_(terminalPairs) {}
  struct Pair {
    int number = 0;
    bool fresh = false;  // just allocated: the caller must define it
  };
  Pair For(int fg, int bg);  // terminal colours 0..15

 private:
  int limit_;
  int next_ = 1;
  std::array<int, 256> numbers_{};  // by fg * 16 + bg; 0 while unused
};

// The mouse driver's view of terminal button events.
enum class MouseAction { Press, Release, Click };

// The buttons are left and right: events of any other button (the middle
// one) are no events. A button the terminal reports down and never
// releases stops counting once a key is typed or a second after its press,
// so no run of input can keep a wait for a key or a click from reading keys.
class MouseTracker {
 public:
  MouseTracker() { Reset(); }

  // How long a press counts as a held button without its release.
  static constexpr long kHeldAtMostMs = 1000;

  // A button event at a 1-based screen cell, `nowMs` on the host's clock.
  // A press or click outside the 80 x 25 screen is ignored, and so is the
  // release that ends such a press; any other release lets go of its
  // button. A release inside the screen that finds its button up stands for
  // a click whose press was not seen.
  void Event(std::uint16_t button, MouseAction action, int column, int row, long nowMs = 0);

  // A key was typed: the buttons held now stop counting, and their
  // releases are no clicks.
  void KeyTyped();

  // A wait for a key or a click begins (see Mouse::BeginWait): a click
  // remembered from before it is forgotten. With `guardMs` above 0 the
  // buttons down now count only after a release and a new press, and a
  // press before `nowMs` + `guardMs` counts for nothing.
  void BeginWait(int guardMs, long nowMs);

  // Function 3: the buttons down now or pressed since the last reading, and
  // the position of the last event inside the screen. A button held since a
  // press `kHeldAtMostMs` or more before `nowMs` is down no longer.
  MouseRegisters Read(long nowMs = 0);

  // A key was read. The program does not read the mouse while it reads
  // keys, so a click made meanwhile is dropped rather than taken by a later
  // screen; a button still held counts at the next reading.
  void KeyRead() { latched_ = 0; }

  // Function 0: buttons up, pointer hidden, position at the centre cell
  // (column 41, row 13, that is X 320, Y 96).
  void Reset();

  // One driver call: 0 reset, 1 show, 2 hide, 3 read at `nowMs`; others
  // change nothing. Without a driver every call answers its registers
  // unchanged.
  MouseRegisters Call(MouseRegisters in, bool present, long nowMs = 0);

  int PointerLevel() const { return pointer_; }  // 0 shown, below 0 hidden

 private:
  bool Guarded(long nowMs) const { return nowMs < guardEndMs_; }
  // Lets go of held buttons as if released outside the screen.
  void Drop(std::uint16_t buttons);

  std::uint16_t down_ = 0;        // held now
  std::uint16_t latched_ = 0;     // pressed since the last reading
  std::uint16_t ignored_ = 0;     // pressed outside the screen
  std::uint16_t stale_ = 0;       // held, but pressed before the guarded wait took presses
  long guardEndMs_ = 0;           // presses before this time count for nothing
  long pressedAtMs_[2] = {0, 0};  // left, right: when the button went down
  int column_ = 41, row_ = 13;
  int pointer_ = -1;
};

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

}  // namespace host
