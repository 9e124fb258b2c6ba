// pronset4, the label program, on the terminal it was started in.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/run.h"
#include "host/command_line.h"
#include "host/cups_ports_report.h"
#include "host/process.h"
#include "host/terminal_host.h"
#ifdef PRONSET_SHEETS
#include "sheets/sheet_printer_port.h"
#endif

#ifndef PRONSET_DEMO_DIR
#error "the build gives PRONSET_DEMO_DIR, the installed demo's folder"
#endif

namespace {

#ifdef PRONSET_SHEETS
// Ports bound to sheet printers lay their jobs onto label sheets.
const host::SheetPrinterMaker kSheetPrinters = sheets::MakeSheetPrinter;
const host::SheetTemplateText kSheetTemplates = sheets::SheetPrinterTemplateText;
#else
// Built without the render library: ports bound to sheet printers go nowhere.
const host::SheetPrinterMaker kSheetPrinters;
const host::SheetTemplateText kSheetTemplates;
#endif

constexpr host::ProgramInfo kInfo{
    "The label program: address labels kept as small text files, printed on Epson ESC/P printers.",
    "Run it in a terminal of at least 80 x 25, in the directory that holds the settings file\n"
    "SETUP.DAT (made by pronset4-setup); the label files (*.LAB), the list LABEL.DAT and the\n"
    "help text PRONSET4.HLP live there too. The first screen lists the labels: type a name and\n"
    "Enter, or click one; Enter then Esc goes straight to the main menu. Every menu is on the\n"
    "bottom line: press the letter before a bracket, or click it. Esc leaves a menu; at the main\n"
    "menu it asks whether to end the program.\n"
    "\n"
    "--ports prints what each port name resolves to (a device, a plain file, a CUPS queue or a\n"
    "sheet printer bound in the ports file, with its state) and exits; see pronset4-ports(5).\n"
    "\n"
    "Exit status: 0 when ended from the main menu; 1 when SETUP.DAT is missing, when standard\n"
    "input or output is not a terminal, for an unknown TERM or one that cannot place the cursor,\n"
    "or when ended at the notice of a terminal smaller than 80 x 25 (for --ports: when a ports\n"
    "file has a faulty line); 2 for a wrong argument. See pronset4(1).\n",
    "[--help | --version | --ports]"};

// --ports: the report on standard output, without touching the terminal.
int ReportPorts() {
  // The working directory by its full name, as the report names plain files.
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  host::DosFiles files(error ? std::string(".") : here.string());
  const host::PortBindings bindings = host::LoadPortBindings();
  std::fputs(host::PortsReport(bindings, host::SetupPortName(files), files, kSheetTemplates).c_str(), stdout);
  return bindings.HasFaults() || host::SheetPrintersMissing(bindings, kSheetTemplates) ? 1 : 0;
}

// Where to go next after a start without SETUP.DAT, once the terminal is
// the user's again.
void HintWithoutSettings() {
  const std::string directory = host::WorkingDirectoryName();
  std::fprintf(stderr,
               "pronset4: no SETUP.DAT in %s: run pronset4-setup here to make one, or start from the demo: cp -r %s "
               "~/labels\n",
               directory.c_str(), PRONSET_DEMO_DIR);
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
  bool quitAtNotice = false;  // ended at the small-terminal notice: exit code 1
  try {
    host::TerminalHost terminal(kSheetPrinters);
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
    host::EndBySignal(terminatingSignal);
  }
  if (!quitAtNotice && exitCode == pronset::kNoSettingsExitCode) HintWithoutSettings();
  return exitCode;
}
