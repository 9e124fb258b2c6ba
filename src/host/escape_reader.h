#pragma once
// The bytes a terminal sends after an Esc, made into PC keys.
#include "host/pc_keys.h"

namespace host {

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

}  // namespace host
