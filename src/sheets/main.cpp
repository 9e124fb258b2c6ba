// pronset4-sheets: lays label files onto sheets of labels and writes a PDF
// and PNG pictures that print at 100 % onto the stock.
#include <iostream>
#include <string>
#include <vector>

#include "host/version.h"
#include "sheets/options.h"
#include "sheets/runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const sheets::ParsedOptions parsed = sheets::ParseOptions(arguments);
  if (!parsed.ok()) {
    std::cerr << sheets::kProgramName << ": " << parsed.error << " (see --help)\n";
    return sheets::kExitUsage;
  }
  if (parsed.options.task == sheets::Task::Help) {
    std::cout << sheets::UsageText();
    return sheets::kExitDone;
  }
  if (parsed.options.task == sheets::Task::Version) {
    std::cout << sheets::kProgramName << " " << host::SuiteVersion() << "\n";
    return sheets::kExitDone;
  }
  return sheets::RunSheets(parsed.options, std::cout, std::cerr);
}
