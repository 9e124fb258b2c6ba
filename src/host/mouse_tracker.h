#pragma once
// Terminal button events as the mouse driver reports them.
#include <cstdint>

#include "host/mouse.h"
#include "host/text_console.h"

namespace host {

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

}  // namespace host
