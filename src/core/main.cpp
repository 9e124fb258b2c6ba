// pronset4, the label program, on the terminal it was started in.
#include <csignal>
#include <cstdio>
#include <exception>

#include "core/run.h"
#include "host/terminal_host.h"

int main() {
  int exitCode = 1;
  int terminatingSignal = 0;
  try {
    host::TerminalHost terminal;
    try {
      exitCode = pronset::RunPronset4(terminal.GetHost());
    } catch (const host::Terminated& t) {
      terminatingSignal = t.signal;
    }
    if (terminatingSignal != 0) {
      terminal.RestoreAfterSignal();
    } else {
      terminal.Restore();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pronset4: %s\n", e.what());
    return 1;
  }
  if (terminatingSignal != 0) {
    std::signal(terminatingSignal, SIG_DFL);
    std::raise(terminatingSignal);
  }
  return exitCode;
}
