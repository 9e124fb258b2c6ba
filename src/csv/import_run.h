#pragma once
// pronset4-csv import: the rows of a CSV list become label files.
#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "csv/columns.h"
#include "csv/list_encoding.h"
#include "csv/vcard.h"
#include "host/dos_files.h"

namespace pronset::csv {

// Rows of the list by their number in it (the header, when there is one, is row 1).
struct RowRange {
  int first = 1;
  int last = INT_MAX;
};

// What the list is: found from its content (a vCard starts with
// BEGIN:VCARD), or as --format says.
enum class ListFormat { Found, Csv, Vcard };

struct ImportOptions {
  std::string input = "-";                        // a path, or "-" for standard input
  std::optional<char> separator;                  // nothing: found from the first line
  bool header = false;                            // the first row names the columns
  std::optional<std::vector<ColumnGroup>> lines;  // nothing: the first five columns
  std::optional<ColumnGroup> name;                // nothing: the first line with text
  bool keepEmpty = false;
  bool replace = false;
  bool dryRun = false;
  Encoding encoding = Encoding::Found;
  std::optional<RowRange> rows;  // nothing: every row
  ListFormat format = ListFormat::Found;
  AddressChoice address = AddressChoice::Preferred;  // a card's address: --address home|work
  std::string homeCountry;  // the country an address label leaves out (and whose order an address without one takes)
};

// Imports the list's bytes into the label files of `files`, then rewrites
// "LABEL.DAT" as the label program's scan would, all or nothing, after
// taking the directory's lock and undoing an import left unfinished. A
// dry run prints the plan to `plan`, says which write would fail, and
// writes nothing. Notes on the rows, the summary and errors go to
// `report`. Gives the exit code.
int RunImport(const ImportOptions& options, std::string_view listBytes, host::DosFiles& files, std::ostream& plan,
              std::ostream& report);

}  // namespace pronset::csv
