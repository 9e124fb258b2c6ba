// pronset4-preview: renders an ESC/P printer stream into PDF and PNG.

#include <iostream>
#include <string>
#include <vector>

#include "host/command_line.h"
#include "host/process.h"
#include "host/version.h"
#include "preview/options.h"
#include "preview/queue_run.h"
#include "preview/runner.h"
#include "render/queue_print.h"
#include "render/removal_on_signal.h"

// The order of the checks decides: a bad option ends with status 2, and help wins over version and
// the printer list when several are given.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const preview::ParsedOptions parsed = preview::ParseOptions(arguments);
  if (!parsed.ok()) {
    std::cerr << preview::kProgramName << ": " << parsed.error << " (see --help)\n";
    return 2;
  }
  const preview::Options& options = parsed.options;
  if (options.help) return host::PrintAnswer(preview::UsageText(), preview::kProgramName);
  if (options.version) {
    return host::PrintAnswer(std::string(preview::kProgramName) + " " + host::SuiteVersion() + "\n",
                             preview::kProgramName);
  }
  if (options.listPrinters) return render::ListQueues(preview::kProgramName);
  // Comes after the plain answers and ahead of both working calls, so it is in force whichever of
  // them runs.
  render::RemoveOutputsOnSignals(preview::kProgramName);
  // Goes along with std::cerr to both calls; only printing gets std::cout as well.
  const bool terminal = host::StandardErrorIsTerminal();
  if (options.print) return preview::PrintPreview(options, std::cout, std::cerr, terminal);
  return preview::RunPreview(options, std::cerr, terminal);
}
