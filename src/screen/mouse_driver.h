#pragma once
// The mouse driver calls, the one waiting operation every screen uses, and
// the reading of command keys.
#include <cstdint>

#include "host/mouse.h"
#include "state/program.h"

namespace pronset {

host::MouseRegisters MouseCall(Program& p, std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
                               std::uint16_t dx = 0);
bool MouseDriverPresent(Program& p);
void ResetMouse(Program& p);
void ShowMouse(Program& p);
void HideMouse(Program& p);
void ReadMouse(Program& p);

// Tells the mouse that a wait for a key or a click begins: a click made
// before it counts for nothing. `guardMs` as host::Mouse::BeginWait.
void BeginMouseWait(Program& p, int guardMs = 0);

// Returns when a key is waiting or a mouse button is down; without a mouse
// it clears the button flags and returns at once, and the caller's key read
// does the waiting. With `guardMs` above 0 a button held since before the
// wait, or pressed within its first `guardMs`, is not taken.
void WaitKeyOrClick(Program& p, int guardMs = 0);

// Reads one key without echo. An extended key (0 and a scan code) is read
// whole and gives 0, which no menu accepts.
std::uint8_t ReadCommandKey(Program& p);

}  // namespace pronset
