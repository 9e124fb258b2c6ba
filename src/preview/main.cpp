// pronset4-preview: renders an ESC/P printer stream into PDF and PNG.

#include <iostream>
#include <string>
#include <vector>

#include "host/process.h"
#include "host/version.h"
#include "preview/options.h"
#include "preview/runner.h"
#include "render/removal_on_signal.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const preview::ParsedOptions parsed = preview::ParseOptions(arguments);
  if (!parsed.ok()) {
    std::cerr << preview::kProgramName << ": " << parsed.error << " (see --help)\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << preview::UsageText();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << preview::kProgramName << " " << host::SuiteVersion() << "\n";
    return 0;
  }
  render::RemoveOutputsOnSignals(preview::kProgramName);
  return preview::RunPreview(parsed.options, std::cerr, host::StandardErrorIsTerminal());
}
