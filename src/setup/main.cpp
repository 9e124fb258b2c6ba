// setup, the settings program, on the terminal it was started in.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "host/terminal_host.h"
#include "setup/setup_program.h"

int main() {
  setup::SetupEnd end{setup::kFailureExitCode, {}};
  int terminatingSignal = 0;
  try {
    host::TerminalHost terminal;
    try {
      end = setup::RunSetup(terminal.GetHost());
    } catch (const host::Terminated& t) {
      terminatingSignal = t.signal;
    }
    if (terminatingSignal != 0) {
      terminal.RestoreAfterSignal();
    } else {
      terminal.Restore();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "setup: %s\n", e.what());
    return setup::kFailureExitCode;
  }
  if (terminatingSignal != 0) {
    std::signal(terminatingSignal, SIG_DFL);
    std::raise(terminatingSignal);
  }
  // Shown only now, on the normal screen, where it stays readable.
  if (!end.errorReport.empty()) std::fprintf(stderr, "setup: %s\n", end.errorReport.c_str());
  return end.exitCode;
}
