// The preview's command line from any bytes (NUL separates the arguments):
// parsing never fails but with a message, and what it accepts keeps to
// the bounds the program relies on.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "preview/options.h"

namespace {

using fuzzing::Require;

// Cuts at each NUL, so n NULs give n + 1 arguments: "a", NUL, NUL, "b" becomes "a", "" and "b".
// Empty arguments are kept, and a trailing NUL adds one more.
std::vector<std::string> Arguments(std::string_view bytes) {
  // Starts with one empty argument so that back() is valid before the first NUL; empty input
  // therefore gives a single empty argument.
  std::vector<std::string> arguments(1);
  for (const char c : bytes) {
    if (c == '\0')
      arguments.emplace_back();
    else
      arguments.back() += c;
  }
  return arguments;
}

void CheckBounds(const preview::Options& o) {
  Require(o.dpi >= 10 && o.dpi <= 1200, "the resolution is within its bounds");
  Require(o.lines >= 1 && o.lines <= 127, "the form length is within its bounds");
  // A last page of 0 sets no upper end, so 5 to 0 passes while 5 to 4 traps.
  Require(o.firstPage >= 1 && (o.lastPage == 0 || o.lastPage >= o.firstPage), "a page range is ordered");
  // With lastJobOnly set, the job numbers go unchecked.
  Require(o.lastJobOnly || (o.firstJob >= 1 && (o.lastJob == 0 || o.lastJob >= o.firstJob)), "a job range is ordered");
  Require(o.top >= -4 * 72 && o.top <= 4 * 72 && o.left >= -4 * 72 && o.left <= 4 * 72, "offsets are bounded");
  if (o.stockGiven) {
    Require(o.stock.width > 0 && o.stock.height > 0 && o.stock.pitch >= o.stock.height, "label stock has a size");
    Require(o.stock.across >= 1 && o.stock.across <= 3, "one to three labels across");
  }
  Require(!o.input.empty(), "an accepted command line names its input");
  Require(!o.pdf.empty() || !o.pngFolder.empty() || o.print, "and an output");
  // Printing together with a PNG folder is still accepted.
  Require(!(o.print && !o.pdf.empty()), "a printed PDF is written to no file");
  Require(o.copies >= 1 && o.copies <= 999 && (o.copies == 1 || o.print), "copies are for printing, and bounded");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments = Arguments(fuzzing::AsText(data, size));
  const preview::ParsedOptions parsed = preview::ParseOptions(arguments);
  if (!parsed.ok()) {
    Require(parsed.error.find('\n') == std::string::npos, "a usage error is one line");
    return 0;
  }
  // These requests leave before CheckBounds, which would trap on one that names no input or
  // output.
  if (parsed.options.help || parsed.options.version || parsed.options.listPrinters) return 0;
  CheckBounds(parsed.options);
  return 0;
}
