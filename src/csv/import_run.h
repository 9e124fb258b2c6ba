#pragma once
// pronset4-csv import: the rows of a CSV list become label files.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "csv/columns.h"
#include "host/dos_files.h"

namespace pronset::csv {

struct ImportOptions {
  std::string input = "-";                        // a path, or "-" for standard input
  std::optional<char> separator;                  // nothing: found from the first line
  bool header = false;                            // the first row names the columns
  std::optional<std::vector<ColumnGroup>> lines;  // nothing: the first five columns
  std::optional<ColumnGroup> name;                // nothing: the first line with text
  bool keepEmpty = false;
  bool replace = false;
  bool dryRun = false;
};

// Imports `csvText` into the label files of `files`, then rewrites
// "LABEL.DAT" as the label program's scan would. A dry run prints the plan
// to `plan` and writes nothing. Notes on the rows, the summary and errors
// go to `report`. On an error nothing is left written or changed. Gives
// the exit code.
int RunImport(const ImportOptions& options, std::string_view csvText, host::DosFiles& files, std::ostream& plan,
              std::ostream& report);

}  // namespace pronset::csv
