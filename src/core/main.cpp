// pronset4, the label program, on the terminal it was started in.
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "core/run.h"
#include "host/command_line.h"
#include "host/cups_ports_report.h"
#include "host/terminal_host.h"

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
    "\n"
    "--ports prints what each port name resolves to (a device, a plain file, or a CUPS queue\n"
    "bound in the ports file, with its state) and exits; see pronset4-ports(5).\n"
    "\n"
    "Exit status: 0 when ended from the main menu, 1 when SETUP.DAT is missing (for --ports:\n"
    "when a ports file has a faulty line), 2 for a wrong argument. See pronset4(1).\n",
    "[--help | --version | --ports]"};

// --ports: the report on standard output, without touching the terminal.
int ReportPorts() {
  // The working directory by its full name, as the report names plain files.
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  host::DosFiles files(error ? std::string(".") : here.string());
  const host::PortBindings bindings = host::LoadPortBindings();
  std::fputs(host::PortsReport(bindings, host::SetupPortName(files), files).c_str(), stdout);
  return bindings.HasFaults() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--ports") return ReportPorts();
  if (const auto code =
          host::AnswerCommandLine(argc, argv, host::InvokedName(argv[0], "pronset4"), kInfo, stdout, stderr)) {
    return *code;
  }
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
