#include "setup/setup_menu.h"

#include <cstdint>

#include "host/keyboard.h"
#include "setup/setup_file.h"
#include "setup/setup_screen.h"

namespace setup {

namespace {

bool IsChoice(std::uint8_t key) { return (key >= '1' && key <= '6') || key == host::kEsc; }

// Reads keys without echo until a choice comes. Every other key, Ctrl-C
// among them, is ignored without a sign; an extended key is read whole, so
// its scan code is never taken for a digit.
std::uint8_t ReadChoice(host::Keyboard& keyboard) {
  for (;;) {
    const std::uint8_t key = keyboard.ReadKey();
    if (key == 0) {
      keyboard.ReadKey();
      continue;
    }
    if (IsChoice(key)) return key;
  }
}

}  // namespace

void SetupMenu(SetupProgram& s) {
  for (;;) {
    DrawSetupMenu(s.host.console, s.Values);
    switch (ReadChoice(s.host.keyboard)) {
      case '1':
        StepPort(s.Values);
        break;
      case '2':
        StepRelist(s.Values);
        break;
      case '3':
        StepFont(s.Values);
        break;
      case '4':
        StepWidth(s.Values);
        break;
      case '5':
        SaveSetupValues(s);
        LeaveSetup(s.host.console);
        return;
      default:  // 6 or Esc
        LeaveSetup(s.host.console);
        return;
    }
  }
}

}  // namespace setup
