// pronset4-sheets: lays label files onto sheets of labels and writes a PDF
// and PNG pictures that print at 100 % onto the stock, or sends the PDF to
// a CUPS queue.
#include <iostream>
#include <string>
#include <vector>

#include "host/command_line.h"
#include "host/version.h"
#include "render/queue_print.h"
#include "sheets/options.h"
#include "sheets/queue_run.h"
#include "sheets/runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const sheets::ParsedOptions parsed = sheets::ParseOptions(arguments);
  if (!parsed.ok()) {
    std::cerr << sheets::kProgramName << ": " << parsed.error << " (see --help)\n";
    return sheets::kExitUsage;
  }
  const sheets::Options& options = parsed.options;
  switch (options.task) {
    case sheets::Task::Help:
      return host::PrintAnswer(sheets::UsageText(), sheets::kProgramName);
    case sheets::Task::Version:
      return host::PrintAnswer(std::string(sheets::kProgramName) + " " + host::SuiteVersion() + "\n",
                               sheets::kProgramName);
    case sheets::Task::ListPrinters:
      return render::ListQueues(sheets::kProgramName);
    default:
      break;
  }
  if (options.print) return sheets::PrintSheets(options, std::cout, std::cerr);
  return sheets::RunSheets(options, std::cout, std::cerr);
}
