// The terminal's keys and mouse events as the PC saw them: any character
// or named key gives at most one PC key, an extended one led by 0; any run
// of button events keeps the pointer on the screen, reports only buttons
// that were pressed, and lets go of a button once it is released.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "fuzz_check.h"
#include "host/cp437.h"
#include "host/key_mapping.h"

namespace {

using fuzzing::Require;

void CheckKey(const host::KeyBytes& key) {
  Require(key.count >= 0 && key.count <= 2, "a key is one or two bytes, or none");
  if (key.count == 2) Require(key.bytes[0] == 0, "a two-byte key is an extended one");
  if (key.count == 1) Require(key.bytes[0] != 0, "a one-byte key is not the extended lead");
}

void CheckChar(char32_t c) {
  const host::KeyBytes key = host::KeyBytesForChar(c);
  CheckKey(key);
  if (key.count == 1 && c >= 32 && c != 127) {
    Require(host::UnicodeToCp437(c) == key.bytes[0], "a typed character becomes its PC byte");
  }
}

// Reads of the driver check what they report: the pointer on a cell of the
// screen and only buttons pressed there.
void CheckRead(const host::MouseRegisters& out, std::uint16_t pressed) {
  Require(out.cx <= 79 * 8 && out.dx <= 24 * 8 && out.cx % 8 == 0 && out.dx % 8 == 0,
          "the pointer is at a cell of the screen");
  Require((out.bx & ~pressed) == 0, "only buttons pressed on the screen are reported");
}

void CheckMouse(FuzzedDataProvider& input) {
  host::MouseTracker mouse;
  std::uint16_t pressed = 0;  // buttons pressed, released or clicked on the screen since the reset
  while (input.remaining_bytes() > 0) {
    if (input.ConsumeBool()) {
      // One of the driver's own calls: reset, show, hide, read, or another.
      const auto function = static_cast<std::uint16_t>(input.ConsumeIntegralInRange(0, 4));
      const host::MouseRegisters out = mouse.Call({function, 0, 0, 0}, true);
      if (function == 0) pressed = 0;
      if (function == 3) CheckRead(out, pressed);
      Require(mouse.PointerLevel() <= 0, "the pointer is never more than shown");
      continue;
    }
    const auto button = static_cast<std::uint16_t>(1u << input.ConsumeIntegralInRange(0, 2));
    const auto action = static_cast<host::MouseAction>(input.ConsumeIntegralInRange(0, 2));
    const int column = input.ConsumeIntegralInRange(-2, 83);
    const int row = input.ConsumeIntegralInRange(-2, 28);
    mouse.Event(button, action, column, row);
    if (column >= 1 && column <= 80 && row >= 1 && row <= 25) pressed |= button;
    if (action != host::MouseAction::Press) {
      CheckRead(mouse.Read(), pressed);
      Require((mouse.Read().bx & button) == 0, "a released button is up at the second reading");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  for (int i = 0; i < 4 && input.remaining_bytes() > 0; ++i) CheckChar(input.ConsumeIntegral<char32_t>());
  // Named keys as the terminal's table gives them, and values beside them.
  const int named = input.ConsumeIntegralInRange(-64, 64);
  CheckKey(host::KeyBytesForKey(static_cast<host::NamedKey>(named)));
  CheckKey(host::KeyBytesForKey(host::FunctionKey(1 + named % 12)));
  const auto attr = input.ConsumeIntegral<std::uint8_t>();
  for (int colours : {0, 2, 8, 16, 256}) {
    const host::TerminalColour shown = host::MapAttribute(attr, colours);
    Require(shown.fg >= -1 && shown.fg <= 15 && shown.bg >= -1 && shown.bg <= 15, "a colour is a terminal colour");
  }
  CheckMouse(input);
  return 0;
}
