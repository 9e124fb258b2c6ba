// pronset4-csv: CSV lists to label files and label files to CSV, in the
// working directory.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "csv/list_files.h"
#include "csv/messages.h"
#include "csv/options.h"
#include "host/command_line.h"
#include "host/dos_files.h"
#include "host/version.h"

namespace {

using namespace pronset::csv;

int Import(const ImportOptions& options) {
  std::string error;
  const auto list = ReadList(options.input, std::cin, error);
  if (!list) return ReportError(std::cerr, error);
  host::DosFiles files(".");
  return RunImport(options, *list, files, std::cout, std::cerr);
}

int Export(const ExportOptions& options) {
  if (options.output != "-" && IsProgramFileName(options.output)) {
    return ReportError(std::cerr, options.output + ": a file of the label program; export to a .csv file");
  }
  host::DosFiles files(".");
  const std::string csv = ExportLabels(options, files, std::cerr);
  std::string error;
  if (!WriteList(options.output, csv, std::cout, error)) return ReportError(std::cerr, error);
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
  if (const auto* import = std::get_if<ImportOptions>(&command)) return Import(*import);
  return Export(std::get<ExportOptions>(command));
}
