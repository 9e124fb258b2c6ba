// pronset4-csv's command line from any arguments (NUL bytes part them):
// a wrong one is a usage error of one line; a right one gives options that
// hold only values the commands know.
#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "csv/csv_text.h"
#include "csv/options.h"
#include "fuzz_check.h"

namespace {

using fuzzing::Require;
namespace csv = pronset::csv;

// Starts with one empty argument and opens another at each NUL, so empty arguments are kept: "a",
// NUL, NUL, "b" gives "a", "" and "b", and a NUL at the end adds an empty last one.
std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args(1);
  for (const char c : text) {
    if (c == '\0') {
      args.emplace_back();
    } else {
      args.back().push_back(c);
    }
  }
  // Empty input stands for no arguments at all, while a lone NUL still gives two empty ones.
  if (args.size() == 1 && args[0].empty()) args.clear();
  return args;
}

bool KnownSeparator(char separator) {
  return std::find(csv::kSeparators.begin(), csv::kSeparators.end(), separator) != csv::kSeparators.end();
}

// The separator, lines and rows are optional, and one left unset passes. Rows 3 to 3 are a valid
// range of one row; 0 to 5 and 4 to 2 are not.
void CheckImport(const csv::ImportOptions& options) {
  Require(!options.input.empty(), "an import reads a file or standard input");
  Require(!options.separator || KnownSeparator(*options.separator), "an import's separator is a known one");
  Require(!options.lines || (!options.lines->empty() && options.lines->size() <= 5), "one to five line groups");
  Require(!options.rows || (options.rows->first >= 1 && options.rows->first <= options.rows->last),
          "rows from 1, the first before the last");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args = Arguments(fuzzing::AsText(data, size));
  const csv::Command command = csv::ParseCommandLine(args);
  // Only the kind of command is compared between the two parses, not the values inside it.
  Require(csv::ParseCommandLine(args).index() == command.index(), "the same arguments give the same command");
  // A command holds one alternative, so at most one of these three blocks runs; a command of
  // another kind passes without further checks.
  if (const auto* usage = std::get_if<csv::UsageError>(&command)) {
    Require(!usage->message.empty(), "a usage error says what is wrong");
    Require(usage->message.find('\n') == std::string::npos, "in one line");
  }
  if (const auto* import = std::get_if<csv::ImportOptions>(&command)) CheckImport(*import);
  if (const auto* exportOptions = std::get_if<csv::ExportOptions>(&command)) {
    Require(!exportOptions->output.empty(), "an export writes to a file or standard output");
    Require(KnownSeparator(exportOptions->separator), "an export's separator is a known one");
  }
  return 0;
}
