/*
 * Builds the whole export in one string: the header row, then a record for each label file that
 * opens, in NameBefore order. File names and lines are turned from PC bytes into UTF-8 before
 * CsvRow quotes them.
 */
#include "csv/export_run.h"

#include <algorithm>
#include <vector>

#include "csv/csv_text.h"
#include "csv/label_store.h"
#include "csv/pc_text.h"
#include "labelfile/label_format.h"

namespace pronset::csv {

namespace {

std::vector<std::string> LabelRecord(const std::string& name, host::TextReader& in) {
  // The extension is cut by its length without a look at it, so callers pass a name that
  // HasLabelExtension accepts.
  std::vector<std::string> record{ToUtf8(name.substr(0, name.size() - std::string_view(kLabelExtension).size()))};
  std::vector<std::string> lines = ReadLabelFileLines(in, kLabelLines);
  // A file with fewer lines is filled up with empty ones, so each record has as many fields as the
  // header.
  lines.resize(kLabelLines);
  for (const std::string& line : lines) record.push_back(line == " " ? std::string() : ToUtf8(line));
  return record;
}

bool HasLabelExtension(const std::string& name) { return name.ends_with(kLabelExtension); }

}  // namespace

std::string ExportLabels(const ExportOptions& options, host::DosFiles& files, std::ostream& report) {
  std::string csv = options.byteOrderMark ? "\xEF\xBB\xBF" : "";
  csv += CsvRow({kExportHeader.begin(), kExportHeader.end()}, options.separator);
  std::vector<std::string> names = FindLabelNames(files);
  std::stable_sort(names.begin(), names.end(), NameBefore);
  for (const std::string& name : names) {
    const auto file = HasLabelExtension(name) ? files.OpenText(name) : nullptr;
    if (!file) {
      report << ToUtf8(name) << ": left out: not a readable label file\n";
      continue;
    }
    csv += CsvRow(LabelRecord(name, file->Reader()), options.separator);
  }
  return csv;
}

}  // namespace pronset::csv
