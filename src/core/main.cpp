// pronset4, the label program, on the terminal it was started in.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/run.h"
#include "host/command_line.h"
#include "host/terminal_host.h"

#ifndef PRONSET_DEMO_DIR
#error "the build gives PRONSET_DEMO_DIR, the installed demo's folder"
#endif

namespace {

constexpr host::ProgramInfo kInfo{
    "The label program: address labels kept as small text files, printed on Epson ESC/P printers.",
    "Run it in a terminal of at least 80 x 25, in the directory that holds the settings file\n"
    "SETUP.DAT (made by pronset4-setup); the label files (*.LAB), the list LABEL.DAT and the\n"
    "help text PRONSET4.HLP live there too. The first screen lists the labels: type a name and\n"
    "Enter, or click one; Enter then Esc goes straight to the main menu. Every menu is on the\n"
    "bottom line: press the letter before a bracket, or click it. Esc leaves a menu; at the main\n"
    "menu it asks whether to end the program.\n"
    "\n"
    "Exit status: 0 when ended from the main menu; 1 when SETUP.DAT is missing, when standard\n"
    "input or output is not a terminal, for an unknown TERM or one that cannot place the cursor,\n"
    "or when ended at the notice of a terminal smaller than 80 x 25; 2 for a wrong argument.\n"
    "See pronset4(1).\n"};

// Where to go next after a start without SETUP.DAT, once the terminal is
// the user's again.
void HintWithoutSettings() {
  std::string directory = ".";
  if (char* cwd = ::getcwd(nullptr, 0)) {
    directory = cwd;
    std::free(cwd);
  }
  std::fprintf(stderr,
               "pronset4: no SETUP.DAT in %s: run pronset4-setup here to make one, or start from the demo: cp -r %s "
               "~/labels\n",
               directory.c_str(), PRONSET_DEMO_DIR);
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto code =
          host::AnswerCommandLine(argc, argv, host::InvokedName(argv[0], "pronset4"), kInfo, stdout, stderr)) {
    return *code;
  }
  int exitCode = 1;
  int terminatingSignal = 0;
  bool quitAtNotice = false;  // ended at the small-terminal notice: exit code 1
  try {
    host::TerminalHost terminal;
    try {
      terminal.WaitUntilLargeEnough();
      exitCode = pronset::RunPronset4(terminal.GetHost());
    } catch (const host::Terminated& t) {
      terminatingSignal = t.signal;
    } catch (const host::QuitAtNotice&) {
      quitAtNotice = true;
    }
    if (terminatingSignal != 0 || quitAtNotice) {
      terminal.RestoreCleared();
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
  if (!quitAtNotice && exitCode == pronset::kNoSettingsExitCode) HintWithoutSettings();
  return exitCode;
}
