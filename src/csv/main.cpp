// pronset4-csv: CSV lists to label files and label files to CSV, in the
// working directory.
#include <iostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "csv/directory_turn.h"
#include "csv/list_files.h"
#include "csv/messages.h"
#include "csv/options.h"
#include "host/command_line.h"
#include "host/directory_lock.h"
#include "host/dos_files.h"
#include "host/version.h"

namespace {

using namespace pronset::csv;

// The list is read whole before the directory is opened, so an unreadable input ends the run
// before any label file is looked at.
int Import(const ImportOptions& options, std::ostream& report) {
  std::string error;
  const auto list = ReadList(options.input, std::cin, error);
  if (!list) return ReportError(report, error);
  host::DosFiles files(".");
  return RunImport(options, *list, files, std::cout, report);
}

// The turn is taken before the target is checked and the labels are read. The lock object lives
// until the function returns, so it spans the writing too.
int Export(const ExportOptions& options, std::ostream& report) {
  host::DosFiles files(".");
  host::DirectoryLock lock(files.Directory());
  if (!TakeDirectoryTurn(lock, report)) return kExitError;
  if (options.output != "-") {
    const std::string refusal = ExportRefusal(options.output, files);
    if (!refusal.empty()) return ReportError(report, options.output + ": " + refusal + "; nothing written");
  }
  // The whole CSV is built in memory before WriteList opens anything.
  const std::string csv = ExportLabels(options, files, report);
  std::string error;
  if (!WriteList(options.output, csv, std::cout, error)) return ReportError(report, error);
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const Command command = ParseCommandLine(args);
  if (std::holds_alternative<ShowHelp>(command)) return host::PrintAnswer(HelpText(), kProgramName);
  if (std::holds_alternative<ShowVersion>(command)) {
    return host::PrintAnswer(std::string(kProgramName) + " " + host::SuiteVersion() + "\n", kProgramName);
  }
  if (const auto* usage = std::get_if<UsageError>(&command)) {
    std::cerr << kProgramName << ": " << usage->message << " (see " << kProgramName << " --help)\n";
    return kExitUsage;
  }
  // The report of a run over hundreds of rows is written at once at the end.
  std::ostringstream report;
  // The other three alternatives have returned by now, so when this pointer is null the command
  // must hold ExportOptions and std::get cannot throw.
  const auto* import = std::get_if<ImportOptions>(&command);
  const int code = import ? Import(*import, report) : Export(std::get<ExportOptions>(command), report);
  // The report goes to standard error because standard output may be carrying the CSV itself.
  std::cerr << report.str() << std::flush;
  return code;
}
