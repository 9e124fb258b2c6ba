#pragma once
// Keys as the PC keyboard buffer holds them: what a typed character or a
// key the terminal names becomes, and the buffer of keys waiting.
#include <array>
#include <cstdint>
#include <deque>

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

}  // namespace host
