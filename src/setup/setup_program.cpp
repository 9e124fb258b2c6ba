#include "setup/setup_program.h"

#include "setup/setup_file.h"
#include "setup/setup_menu.h"
#include "setup/setup_screen.h"

namespace setup {

namespace {

constexpr int kBlue = 1;
constexpr int kYellow = 14;

}  // namespace

SetupEnd RunSetup(host::Host& host) {
  // The break check needs no switching off here: the host's keyboard hands
  // Ctrl-C to the program as a key, and the menu ignores it.
  SetupProgram s(host);
  try {
    host.console.SetBackground(kBlue);
    host.console.SetForeground(kYellow);
    DrawSetupTitle(host.console);
    // What a save killed before its rename left behind.
    host.files.RemoveStaleTemporaries();
    LoadSetupValues(s);
    SetupMenu(s);
    return SetupEnd{};
  } catch (const SetupFailure& failure) {
    return SetupEnd{kFailureExitCode, failure.report};
  }
}

}  // namespace setup
