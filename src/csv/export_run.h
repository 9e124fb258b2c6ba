#pragma once
// pronset4-csv export: every label file of the working directory as CSV.
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "host/dos_files.h"

namespace pronset::csv {

// The export's header row; an import recognises a list that starts with it.
inline constexpr std::array<std::string_view, 6> kExportHeader = {"name", "line1", "line2", "line3", "line4", "line5"};

struct ExportOptions {
  std::string output = "-";  // a path, or "-" for standard output
  char separator = ',';
  bool byteOrderMark = false;  // start with the UTF-8 mark, for spreadsheets that want one
};

// The CSV of every label file, in the label program's order: the header,
// then one record per label, its name without ".LAB" and its five lines in
// UTF-8, CR LF after each record. A line of a single blank (an empty line
// as the label program writes it) is an empty field. Entries that are no
// readable file are left out and reported on `report`.
std::string ExportLabels(const ExportOptions& options, host::DosFiles& files, std::ostream& report);

}  // namespace pronset::csv
