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
};

constexpr std::uint16_t kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

}  // namespace host
