/*
 * Turns typed characters, named keys and Alt combinations into one-byte or two-byte PC keys, and
 * queues them for reading byte by byte. A first byte of 0 announces a scan code, and a count of 0
 * means no key, which Push discards. The queue holds whole keys, with the read position kept for
 * the front one only.
 */
#include "host/pc_keys.h"

#include "host/cp437.h"

namespace host {

namespace {

KeyBytes One(std::uint8_t b) { return KeyBytes{1, {b, 0}}; }
KeyBytes Extended(std::uint8_t scan) { return KeyBytes{2, {0, scan}}; }

}  // namespace

// Counts on F1 to F12 standing in sequence in NamedKey; n is not checked.
NamedKey FunctionKey(int n) { return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + n - 1); }

KeyBytes KeyBytesForChar(char32_t c) {
  if (c == U'\r' || c == U'\n') return One(13);
  if (c == 127 || c == 8) return One(8);
  // A single 0 byte would read as the start of an extended key, so this character needs the
  // two-byte form.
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
  const int n = static_cast<int>(key) - static_cast<int>(NamedKey::F1);
  // F1 to F10 run from 59 to 68, so F3 gives 61; F11 and F12 do not continue the run and are
  // handled above.
  if (n >= 0 && n < 10) return Extended(static_cast<std::uint8_t>(59 + n));
  return {};
}

bool EndsProgramAtNotice(const KeyBytes& key) {
  return key.count == 1 && (key.bytes[0] == 3 || key.bytes[0] == 'q' || key.bytes[0] == 'Q');
}

KeyBytes AltKeyFor(char32_t c) {
  static constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  // The scan code of each row's first letter; the rest count up from it, so F, at index 3 of the
  // second row, is 30 + 3 = 33.
  static constexpr std::uint8_t kFirstScan[] = {16, 30, 44};
  if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; kRows[r][i] != '\0'; ++i) {
      if (c == static_cast<char32_t>(kRows[r][i])) return Extended(static_cast<std::uint8_t>(kFirstScan[r] + i));
    }
  }
  if (c >= U'1' && c <= U'9') return Extended(static_cast<std::uint8_t>(120 + (c - U'1')));
  if (c == U'0') return Extended(129);
  return {};
}

void KeyBuffer::Push(const KeyBytes& key) {
  if (key.count > 0) keys_.push_back(key);
}

// The buffer must not be empty. The byte is copied out first because pop_front ends the life of
// the key it comes from.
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
  // Dropping that key would leave taken_ pointing into the next one pushed.
  if (taken_ > 0 && keys == 0) keys = 1;  // the rest of a key half read stays
  if (keys_.size() > keys) keys_.resize(keys);
}

}  // namespace host
