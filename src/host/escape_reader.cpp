#include "host/escape_reader.h"

namespace host {

namespace {

constexpr KeyBytes kEscKey{1, {27, 0}};

}  // namespace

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
        return kEscKey;  // Esc twice: the first was the key, the second may lead a sequence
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
      return Feed(c);
    case State::Ss3:
      state_ = State::Idle;
      return {};
  }
  return {};
}

KeyBytes EscapeReader::End() {
  const bool loneEsc = state_ == State::AfterEsc;
  state_ = State::Idle;
  return loneEsc ? kEscKey : KeyBytes{};
}

}  // namespace host
