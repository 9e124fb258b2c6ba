#pragma once
// A Microsoft-compatible mouse driver: functions 0 (reset), 1 (show),
// 2 (hide) and 3 (read position and buttons) through four registers.
// Positions are in the 640 x 200 text-mode space: X = (column - 1) * 8,
// Y = (row - 1) * 8.
#include <cstdint>

namespace host {

struct MouseRegisters {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

class Mouse {
 public:
  virtual ~Mouse() = default;
  // True when a driver is installed (on a terminal: it reports mouse events).
  virtual bool DriverPresent() = 0;
  // One driver call, as through its software interrupt.
  virtual MouseRegisters Call(MouseRegisters in) = 0;
  // A wait for a key or a click begins. A click made before it counts for
  // nothing, and a button still down counts at the next reading. With
  // `guardMs` above 0 (a question whose yes deletes, overwrites or ends the
  // program) a button already down counts only once released and pressed
  // again, and a press within the first `guardMs` of the wait does not
  // count at all.
  virtual void BeginWait(int guardMs) = 0;
};

constexpr std::uint16_t kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

}  // namespace host
