#include "csv/import_run.h"

#include <algorithm>
#include <set>

#include "csv/csv_text.h"
#include "csv/export_run.h"
#include "csv/label_mapping.h"
#include "csv/label_store.h"
#include "csv/messages.h"
#include "csv/pc_text.h"
#include "labelfile/label_format.h"

namespace pronset::csv {

namespace {

struct PlannedLabel {
  int row = 0;
  MappedRow label;
  std::string name;
  std::string note;  // why the name is not the one the text gives
  bool replaces = false;
};

struct Plan {
  std::vector<PlannedLabel> labels;
  std::vector<int> skippedRows;
  int renamed = 0;
};

bool IsExportHeader(const std::vector<std::string>& fields) {
  if (fields.size() != kExportHeader.size()) return false;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (AsciiLower(fields[k]) != kExportHeader[k]) return false;
  }
  return true;
}

// Without --lines: the first five columns, or in an export those after the name.
std::vector<ColumnGroup> DefaultLines(std::size_t widest, bool exported) {
  if (!exported) return FirstColumns(static_cast<int>(std::min(widest, kLabelLines)));
  std::vector<ColumnGroup> lines = FirstColumns(static_cast<int>(kLabelLines) + 1);
  lines.erase(lines.begin());
  return lines;
}

// The columns of the lines and the name, resolved; a message in `error` when one does not exist.
std::optional<RowMapping> ResolveMapping(const ImportOptions& options, const std::vector<CsvRecord>& records,
                                         const std::vector<std::string>* header, std::string& error) {
  std::size_t widest = 0;
  for (const CsvRecord& record : records) widest = std::max(widest, record.fields.size());
  const bool exported = header && IsExportHeader(*header);
  RowMapping mapping;
  mapping.keepEmpty = options.keepEmpty;
  for (const ColumnGroup& group : options.lines ? *options.lines : DefaultLines(widest, exported)) {
    auto columns = ResolveColumns(group, header, widest, error);
    if (!columns) return std::nullopt;
    mapping.lines.push_back(std::move(*columns));
  }
  const std::optional<ColumnGroup> name = options.name ? options.name
                                          : exported   ? std::optional<ColumnGroup>(ColumnGroup{ColumnRef{1, {}}})
                                                       : std::nullopt;
  if (name) {
    mapping.name = ResolveColumns(*name, header, widest, error);
    if (!mapping.name) return std::nullopt;
  }
  return mapping;
}

void NameLabels(Plan& plan, host::DosFiles& files, bool replace, const std::vector<std::string>& existing) {
  std::set<std::string> taken;
  for (const std::string& name : existing) {
    if (!replace || !files.FileExists(name)) taken.insert(name);  // a directory is never replaced
  }
  LabelNames names(std::move(taken));
  for (PlannedLabel& planned : plan.labels) {
    std::string base = BaseNameFrom(planned.label.nameText);
    const bool unnamed = base.empty();
    if (unnamed) base = kFallbackBaseName;
    planned.name = names.Take(base);
    planned.replaces = std::find(existing.begin(), existing.end(), planned.name) != existing.end();
    if (unnamed) {
      planned.note = "no text to name the file after, named " + planned.name;
    } else if (planned.name != base + kLabelExtension) {
      planned.note = "name " + ToUtf8(base) + kLabelExtension + " taken, named " + ToUtf8(planned.name);
    }
    plan.renamed += planned.note.empty() ? 0 : 1;
  }
}

std::string JoinedLineNumbers(const std::vector<int>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t k = 0; k < lines.size(); ++k) text += (k ? ", " : "") + std::to_string(lines[k]);
  return text;
}

// The notes on a label, or the empty text when it was taken as it stands.
std::string Notes(const PlannedLabel& planned) {
  std::vector<std::string> notes;
  if (!planned.note.empty()) notes.push_back(planned.note);
  if (planned.replaces) notes.push_back("replaces the existing file");
  const MappedRow& label = planned.label;
  if (!label.cutLines.empty()) notes.push_back(JoinedLineNumbers(label.cutLines) + " cut to 29 characters");
  if (!label.replaced.empty()) {
    std::string chars;
    for (const std::string& c : label.replaced) chars += " " + c;
    notes.push_back(Counted(static_cast<long>(label.replaced.size()), "character") +
                    " without a place in the PC character set became \"?\":" + chars);
  }
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
  return text;
}

// One line for each row skipped or changed, in the order of the rows.
void ReportRows(const Plan& plan, std::ostream& report) {
  auto skipped = plan.skippedRows.begin();
  for (const PlannedLabel& planned : plan.labels) {
    for (; skipped != plan.skippedRows.end() && *skipped < planned.row; ++skipped) {
      report << "row " << *skipped << ": skipped: no text\n";
    }
    const std::string notes = Notes(planned);
    if (!notes.empty()) report << "row " << planned.row << ": " << ToUtf8(planned.name) << ": " << notes << "\n";
  }
  for (; skipped != plan.skippedRows.end(); ++skipped) report << "row " << *skipped << ": skipped: no text\n";
}

void PrintPlan(const Plan& plan, std::ostream& out) {
  for (const PlannedLabel& planned : plan.labels) {
    out << "row " << planned.row << ": " << ToUtf8(planned.name) << (planned.replaces ? " (replaces)" : "") << "\n";
    for (const std::string& line : planned.label.lines) out << "    " << ToUtf8(line) << "\n";
  }
}

// Writes the labels and "LABEL.DAT", then reports the rows; on a failure
// undoes every write.
int WriteLabels(const Plan& plan, host::DosFiles& files, std::ostream& report) {
  WriteJournal journal(files);
  auto fail = [&](const std::string& name) {
    std::string what = ToUtf8(name) + ": could not be written; nothing written";
    const std::vector<std::string> left = journal.Undo();
    for (const std::string& undone : left) what += ", but " + ToUtf8(undone) + " could not be put back";
    return ReportError(report, what);
  };
  for (const PlannedLabel& planned : plan.labels) {
    if (!journal.Write(planned.name, LabelFileBytes(planned.label.lines), planned.replaces)) return fail(planned.name);
  }
  const std::vector<std::string> entries = ScanEntries(files);
  if (!journal.Write(kDirectoryFile, DirectoryFileBytes(entries), true)) return fail(kDirectoryFile);
  ReportRows(plan, report);
  const long replaced = std::count_if(plan.labels.begin(), plan.labels.end(), [](auto& l) { return l.replaces; });
  report << Counted(static_cast<long>(plan.labels.size()), "label") << " written"
         << (replaced ? " (" + std::to_string(replaced) + " replaced)" : "") << ", "
         << Counted(static_cast<long>(plan.skippedRows.size()), "row") << " skipped, " << Counted(plan.renamed, "name")
         << " changed; " << kDirectoryFile << " lists " << Counted(static_cast<long>(entries.size()) - 1, "label")
         << "\n";
  return kExitOk;
}

}  // namespace

int RunImport(const ImportOptions& options, std::string_view csvText, host::DosFiles& files, std::ostream& plan,
              std::ostream& report) {
  const std::string source = options.input == "-" ? "standard input" : options.input;
  if (IsUtf16(csvText)) return ReportError(report, source + ": UTF-16 text: save the list as CSV in UTF-8");
  const std::string_view text = WithoutByteOrderMark(csvText);
  const CsvParse parsed = ParseCsv(text, options.separator.value_or(DetectSeparator(text)));
  if (parsed.unclosedRecord) {
    return ReportError(report, source + ": row " + std::to_string(parsed.unclosedRecord) +
                                   ": the quote opened on line " + std::to_string(parsed.unclosedLine) +
                                   " is not closed");
  }
  const std::vector<CsvRecord>& records = parsed.records;
  const bool hasHeader = !records.empty() && (options.header || IsExportHeader(records.front().fields));
  const std::vector<std::string>* header = hasHeader ? &records.front().fields : nullptr;
  std::string error;
  const auto mapping = ResolveMapping(options, records, header, error);
  if (!mapping) return ReportError(report, source + ": " + error);

  Plan labels;
  for (std::size_t k = hasHeader ? 1 : 0; k < records.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    MappedRow label = MapRow(records[k].fields, *mapping);
    if (!label.hasText) {
      labels.skippedRows.push_back(row);
      continue;
    }
    labels.labels.push_back(PlannedLabel{row, std::move(label), {}, {}, false});
  }
  const std::vector<std::string> existing = FindLabelNames(files);
  NameLabels(labels, files, options.replace, existing);

  const long added = std::count_if(labels.labels.begin(), labels.labels.end(), [](auto& l) { return !l.replaces; });
  const long held = static_cast<long>(existing.size());
  if (added > 0 && held + added > kMostLabelFiles) {
    return ReportError(report, source + ": " + Counted(added, "new label") + " would pass the " +
                                   std::to_string(kMostLabelFiles) + " label files a directory holds (it holds " +
                                   std::to_string(held) + "); " + Counted(std::max(0L, kMostLabelFiles - held), "row") +
                                   " would fit; nothing written");
  }
  if (!options.dryRun) return WriteLabels(labels, files, report);
  ReportRows(labels, report);
  PrintPlan(labels, plan);
  report << "dry run: " << Counted(static_cast<long>(labels.labels.size()), "label") << " to write, "
         << Counted(static_cast<long>(labels.skippedRows.size()), "row") << " skipped, "
         << Counted(labels.renamed, "name") << " changed; nothing written\n";
  return kExitOk;
}

}  // namespace pronset::csv
