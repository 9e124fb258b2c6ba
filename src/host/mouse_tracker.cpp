/*
 * Gathers terminal button events in bit masks and answers driver calls from them. Event records
 * each press and release, and Read, reached through function 3 of Call, merges the masks into one
 * button word and clears the latched presses. BeginWait sets the guard that later events are
 * judged by, so it has to come before them. All times must be from the same clock.
 */
#include "host/mouse_tracker.h"

#include <algorithm>

namespace host {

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
        if ((down_ & button) == 0) pressedAtMs_[ButtonSlot(button)] = nowMs;
        down_ |= button;
        if (counts) {
          latched_ |= button;
          stale_ &= others;
        } else {
          // A press during the guard is held but stale, so it stays uncounted even after the guard
          // has ended.
          stale_ |= button;
        }
      } else {
        ignored_ |= button;
      }
      break;
    case MouseAction::Release:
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
  // Marking the buttons ignored keeps their later release from being taken for a click in Event.
  ignored_ |= buttons;
  down_ &= static_cast<std::uint16_t>(~buttons);
  stale_ &= static_cast<std::uint16_t>(~buttons);
}

void MouseTracker::KeyTyped() { Drop(down_); }

void MouseTracker::BeginWait(int guardMs, long nowMs) {
  latched_ = 0;
  if (guardMs > 0) {
    stale_ = down_;
    // A wait begun at 5000 with a guard of 300 takes presses from 5300 on.
    guardEndMs_ = nowMs + guardMs;
  } else {
    stale_ = 0;
    guardEndMs_ = 0;
  }
}

MouseRegisters MouseTracker::Read(long nowMs) {
  for (std::uint16_t button : {kLeftButton, kRightButton}) {
    // Expiry comes before the button word is built, so a hold of exactly `kHeldAtMostMs` is
    // already gone from it.
    if ((down_ & button) != 0 && nowMs - pressedAtMs_[ButtonSlot(button)] >= kHeldAtMostMs) Drop(button);
  }
  MouseRegisters out;
  out.ax = 3;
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
      // 0xFFFF says a driver is installed, and 3 is its number of buttons.
      return MouseRegisters{0xFFFF, 3, in.cx, in.dx};
    case 1:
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

}  // namespace host
