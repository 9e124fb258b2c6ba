/*
 * Talks to the mouse driver through MouseCall, whose first argument picks the call, and keeps the
 * result in MouseState. WaitKeyOrClick polls with ReadMouse until a key waits or a button is down.
 * Its callers then test AnyDown and read a key only when it is false.
 */
#include "screen/mouse_driver.h"

#include "screen/tones.h"

namespace pronset {

host::MouseRegisters MouseCall(Program& p, std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx) {
  return p.host.mouse.Call(host::MouseRegisters{ax, bx, cx, dx});
}

bool MouseDriverPresent(Program& p) { return p.host.mouse.DriverPresent(); }

void ResetMouse(Program& p) {
  if (p.MousePresent) MouseCall(p, 0);
}

void ShowMouse(Program& p) {
  if (p.MousePresent) MouseCall(p, 1);
}

void HideMouse(Program& p) {
  if (p.MousePresent) MouseCall(p, 2);
}

// Does not test MousePresent; WaitKeyOrClick has done so before calling.
void ReadMouse(Program& p) {
  const host::MouseRegisters r = MouseCall(p, 3);
  MouseStateRecord& m = p.MouseState;
  m.X = r.cx;
  m.Y = r.dx;
  m.LeftDown = (r.bx & host::kLeftButton) != 0;
  m.RightDown = (r.bx & host::kRightButton) != 0;
  m.MiddleDown = (r.bx & host::kMiddleButton) != 0;
  m.AnyDown = m.LeftDown || m.RightDown || m.MiddleDown;
}

void BeginMouseWait(Program& p, int guardMs) { p.host.mouse.BeginWait(guardMs); }

void WaitKeyOrClick(Program& p, int guardMs) {
  if (!p.MousePresent) {
    p.MouseState.LeftDown = false;
    p.MouseState.RightDown = false;
    p.MouseState.AnyDown = false;
    return;
  }
  BeginMouseWait(p, guardMs);
  do {
    // A pass takes about 251 ms and reads the buttons once. One pass runs even when a key is
    // already waiting, so the flags are fresh.
    Pause(p, 85);
    ReadMouse(p);
    Pause(p, 166);
  } while (!p.host.keyboard.KeyPressed() && !p.MouseState.AnyDown);
}

std::uint8_t ReadCommandKey(Program& p) {
  const std::uint8_t key = p.host.keyboard.ReadKey();
  // Left unread, the scan code would come back as the next key.
  if (key == 0) p.host.keyboard.ReadKey();
  return key;
}

}  // namespace pronset
