#pragma once
// The command line of pronset4-csv.
#include <string>
#include <variant>
#include <vector>

#include "csv/export_run.h"
#include "csv/import_run.h"

namespace pronset::csv {

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;
};

using Command = std::variant<ShowHelp, ShowVersion, UsageError, ImportOptions, ExportOptions>;

// Reads the arguments after the program name. --help and --version win
// wherever they stand (before a "--").
Command ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string HelpText();

}  // namespace pronset::csv
