// setup, the settings program, on the terminal it was started in.
#include <cstdio>
#include <exception>
#include <string>

#include "host/command_line.h"
#include "host/process.h"
#include "host/terminal_host.h"
#include "setup/setup_program.h"

namespace {

constexpr host::ProgramInfo kInfo{
    "Writes SETUP.DAT, the settings file of the label program pronset4.",
    "Run it in the directory that holds, or is to hold, SETUP.DAT. Without a readable file it\n"
    "writes one with the defaults at once. Keys: 1 printer port (LPT1, LPT2, COM1, COM2),\n"
    "2 relist labels after a load, 3 default font (1 to 9), 4 default width (SINGLE, DOUBLE);\n"
    "5 saves and ends, 6 or Esc ends without saving.\n"
    "\n"
    "Exit status: 0 on success; 1 when SETUP.DAT holds a bad number or cannot be written, when\n"
    "standard input or output is not a terminal, for an unknown TERM or one that cannot place\n"
    "the cursor, or when ended at the notice of a terminal smaller than 80 x 25; 2 for a wrong\n"
    "argument. See pronset4-setup(1).\n"};

}  // namespace

int main(int argc, char** argv) {
  const std::string name = host::InvokedName(argv[0], "pronset4-setup");
  if (const auto code = host::AnswerCommandLine(argc, argv, name, kInfo, stdout, stderr)) return *code;
  setup::SetupEnd end{setup::kFailureExitCode, {}};
  int terminatingSignal = 0;
  try {
    host::TerminalHost terminal;
    try {
      terminal.WaitUntilLargeEnough();
      end = setup::RunSetup(terminal.GetHost());
    } catch (const host::Terminated& t) {
      terminatingSignal = t.signal;
    } catch (const host::QuitAtNotice&) {
    }
    // The last screen holds nothing to keep: what the user must read is the
    // report printed after it.
    terminal.RestoreCleared();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
    return setup::kFailureExitCode;
  }
  if (terminatingSignal != 0) {
    host::EndBySignal(terminatingSignal);
  }
  // Shown only now, on the normal screen, where it stays readable.
  if (!end.errorReport.empty()) std::fprintf(stderr, "%s: %s\n", name.c_str(), end.errorReport.c_str());
  return end.exitCode;
}
