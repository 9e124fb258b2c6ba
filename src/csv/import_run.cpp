/*
 * Carries an import from the raw bytes of a list to label files, or to a printed plan in a dry
 * run. Under the directory lock the bytes are decoded, read as vCard or CSV into a Plan of labels
 * and skipped rows, given file names, and checked against the directory's limit. The Plan is the
 * state the steps share: planning fills in rows and text, NameLabels adds names and notes, and
 * WriteLabels corrects them after the commit. Problems are reported where they are found and end
 * the run with an error code.
 */
#include "csv/import_run.h"

#include <algorithm>
#include <functional>
#include <set>

#include "csv/address_layout.h"
#include "csv/csv_text.h"
#include "csv/directory_turn.h"
#include "csv/export_run.h"
#include "csv/import_plan.h"
#include "csv/label_commit.h"
#include "csv/label_mapping.h"
#include "csv/label_store.h"
#include "csv/messages.h"
#include "csv/pc_text.h"
#include "csv/vcard.h"
#include "host/directory_lock.h"
#include "labelfile/label_format.h"

namespace pronset::csv {

namespace {

// The number of fields must match exactly, while the case of ASCII letters does not matter:
// "Name,LINE1,..." still counts as an export.
bool IsExportHeader(const std::vector<std::string>& fields) {
  if (fields.size() != kExportHeader.size()) return false;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (AsciiLower(fields[k]) != kExportHeader[k]) return false;
  }
  return true;
}

// Without --lines: the first five columns, or in an export those after the name.
std::vector<ColumnGroup> DefaultLines(std::size_t widest, bool exported) {
  // A list whose widest row has three fields fills three lines; columns past the label's last line
  // are not used.
  if (!exported) return FirstColumns(static_cast<int>(std::min(widest, kLabelLines)));
  // One column more than the label has lines is taken, and then column 1, the name, is dropped,
  // which leaves columns 2 to 6.
  std::vector<ColumnGroup> lines = FirstColumns(static_cast<int>(kLabelLines) + 1);
  lines.erase(lines.begin());
  return lines;
}

// The columns of the lines and the name, resolved; a message in `error` when one does not exist.
std::optional<RowMapping> ResolveMapping(const ImportOptions& options, const std::vector<CsvRecord>& records,
                                         const std::vector<std::string>* header, std::string& error) {
  // Rows may differ in length, so the longest one in the whole list decides which columns exist,
  // not the header or the first row.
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
  // --name comes first, then column 1 of an export, else no name column. This does not depend on
  // --lines, so an export read with its own choice of lines still names its files from column 1.
  const std::optional<ColumnGroup> name = options.name ? options.name
                                          : exported   ? std::optional<ColumnGroup>(ColumnGroup{ColumnRef{1, {}}})
                                                       : std::nullopt;
  if (name) {
    mapping.name = ResolveColumns(*name, header, widest, error);
    if (!mapping.name) return std::nullopt;
  }
  return mapping;
}

// Names the labels: a row's own name, or the next numbered one free. Only
// with `replace`, and only an existing plain file under exactly the name a
// row asks for, is replaced, once; a numbered name is always a new file.
LabelNames NameLabels(Plan& plan, host::DosFiles& files, bool replace, const std::vector<std::string>& existing) {
  // Starting from the names on disk keeps Take from giving a new label the name of a file that is
  // already there.
  LabelNames names(std::set<std::string>(existing.begin(), existing.end()));
  std::set<std::string> replaced;
  for (PlannedLabel& planned : plan.labels) {
    std::string base = BaseNameFrom(planned.label.nameText);
    const bool unnamed = base.empty();
    if (unnamed) base = kFallbackBaseName;
    planned.base = base;
    const std::string own = base + kLabelExtension;
    // With MILLER.LAB on disk and two rows asking for MILLER, the first replaces the file; the
    // second finds the name in `replaced` and gets another from Take, so it does not overwrite the
    // first row's label.
    planned.replaces = replace && !unnamed && !replaced.contains(own) &&
                       std::find(existing.begin(), existing.end(), own) != existing.end() && files.FileExists(own);
    if (planned.replaces) replaced.insert(own);
    // A replaced name skips Take because it came in with `existing` and so already counts as
    // taken.
    planned.name = planned.replaces ? own : names.Take(base);
    if (unnamed) {
      planned.note = "no text to name the file after, named " + planned.name;
    } else if (planned.name != own) {
      planned.note = "name " + ToUtf8(own) + " taken, named " + ToUtf8(planned.name);
    }
    plan.renamed += planned.note.empty() ? 0 : 1;
  }
  return names;
}

// One entry per label, in plan order: WriteLabels uses the same index for the plan and for this
// list.
std::vector<LabelToWrite> FilesToWrite(const Plan& plan) {
  std::vector<LabelToWrite> files;
  for (const PlannedLabel& planned : plan.labels) {
    files.push_back({planned.name, planned.base, LabelFileBytes(planned.label.lines), planned.replaces});
  }
  return files;
}

int ReportWriteProblem(const WriteProblem& problem, const std::vector<std::string>& notPutBack, std::ostream& report) {
  std::string what = ToUtf8(problem.name) + ": could not be written: " + problem.cause + "; nothing written";
  for (const std::string& name : notPutBack) what += ", but " + name + " could not be put back";
  return ReportError(report, what);
}

// Writes the labels and "LABEL.DAT" all or nothing, then reports the rows.
int WriteLabels(Plan& plan, LabelNames& names, host::DosFiles& files, int directoryFd, std::ostream& report) {
  std::vector<LabelToWrite> toWrite = FilesToWrite(plan);
  // Runs before the commit so that a problem it can foresee stops the import while the directory
  // is still untouched. The dry run makes the same check.
  if (const auto problem = FindWriteProblem(toWrite, files)) return ReportWriteProblem(*problem, {}, report);
  const CommitOutcome outcome = CommitLabels(toWrite, names, files, directoryFd);
  if (outcome.problem) return ReportWriteProblem(*outcome.problem, outcome.notPutBack, report);
  for (const std::size_t index : outcome.renamed) {
    PlannedLabel& planned = plan.labels[index];
    // A label that already had a note was counted by NameLabels, so only one without a note raises
    // the count; a label renamed twice counts once.
    plan.renamed += planned.note.empty() ? 1 : 0;
    // The note needs the planned name, so it is built before the next statement overwrites that
    // name with the one the commit used.
    planned.note = "name " + ToUtf8(planned.name) + " taken meanwhile, named " + ToUtf8(toWrite[index].name);
    planned.name = toWrite[index].name;
  }
  // Comes after the loop so that the rows are reported under the names the files really got.
  ReportRows(plan, report);
  const long replaced = std::count_if(plan.labels.begin(), plan.labels.end(), [](auto& l) { return l.replaces; });
  const long listed = static_cast<long>(outcome.directoryEntries.size()) - 1;
  report << Counted(static_cast<long>(plan.labels.size()), "label") << " written"
         << (replaced ? " (" + std::to_string(replaced) + " replaced)" : "") << ", "
         << Counted(static_cast<long>(plan.skipped.size()), plan.unit) << " skipped, " << Counted(plan.renamed, "name")
         << " changed; " << kDirectoryFile << " lists " << Counted(listed, "label") << "\n";
  return kExitOk;
}

std::string SeparatorName(char separator) {
  switch (separator) {
    case ';':
      return "semicolon";
    case '\t':
      return "tab";
    case '|':
      return "vertical bar";
    // Called only for a separator that DetectSeparator chose from kSeparators, so what is left
    // here is the comma.
    default:
      return "comma";
  }
}

// A row of the list has more than one field.
bool IsSplit(const std::vector<CsvRecord>& records) {
  return std::any_of(records.begin(), records.end(), [](const CsvRecord& r) { return r.fields.size() > 1; });
}

// The label of a row's fields.
using RowLabel = std::function<MappedRow(const std::vector<std::string>&)>;

// The separator of a list that starts with the export's header row: an
// export imports back whatever its labels hold.
std::optional<char> ExportSeparator(std::string_view text) {
  // Tries the header joined with each candidate against the start of the text:
  // "name;line1;line2;line3;line4;line5" gives the semicolon. Labels full of commas thus cannot
  // sway the choice, as they could when rows are counted. A header with quoted words does not
  // match and goes to DetectSeparator.
  for (const char separator : kSeparators) {
    std::string header;
    for (const std::string_view word : kExportHeader)
      header += (header.empty() ? "" : std::string{separator}) + std::string(word);
    if (AsciiLower(std::string(text.substr(0, header.size()))) == header) return separator;
  }
  return std::nullopt;
}

// The columns of an address book's header, unless --lines chooses the lines.
std::optional<AddressColumns> KnownAddressHeader(const ImportOptions& options, const std::vector<CsvRecord>& records) {
  // An export is ruled out here because its columns already have a fixed meaning in
  // ResolveMapping.
  if (options.lines || records.empty() || IsExportHeader(records.front().fields)) return std::nullopt;
  return RecognizeAddressHeader(records.front().fields);
}

// An address label of a row; --name still names the file.
RowLabel AddressLabel(const AddressColumns& address, const RowMapping& mapping, const std::string& homeCountry) {
  // Captures copies, since the returned function outlives this call and must not depend on the
  // caller's objects.
  return [address, mapping, homeCountry](const std::vector<std::string>& fields) {
    MappedRow row = LayOutAddress(AddressOfRow(fields, address), homeCountry);
    if (mapping.name) {
      // A mapping without lines lets MapRow work out the name text alone. If that is empty or
      // blank, the name text from the address layout stays.
      const RowMapping nameOnly{{}, mapping.name, false};
      std::string named = MapRow(fields, nameOnly).nameText;
      if (named.find_first_not_of(' ') != std::string::npos) row.nameText = std::move(named);
    }
    return row;
  };
}

// Both ends belong to the range, so 3 to 5 takes three rows; without a range each row is taken.
bool InRows(const std::optional<RowRange>& rows, int row) { return !rows || (row >= rows->first && row <= rows->last); }

// The labels of the rows, from those chosen, skipping rows without text.
Plan PlanRows(const ImportOptions& options, const std::vector<CsvRecord>& records, bool hasHeader,
              const RowLabel& labelOf) {
  Plan plan;
  for (std::size_t k = hasHeader ? 1 : 0; k < records.size(); ++k) {
    // Rows are numbered by record, with the header as row 1, so the first row of data under a
    // header is 2. Rows outside the range or without text keep their numbers, and a line break
    // inside quotes does not shift the count.
    const int row = static_cast<int>(k) + 1;
    if (!InRows(options.rows, row)) continue;
    MappedRow label = labelOf(records[k].fields);
    if (!label.hasText) {
      plan.skipped.push_back({row, "no text"});
      continue;
    }
    plan.labels.push_back(PlannedLabel{row, std::move(label), {}, {}, {}, false});
  }
  return plan;
}

// The plan of a CSV list; false, with the error reported, when the list
// or the options do not fit.
bool PlanCsv(const ImportOptions& options, std::string_view text, const std::string& source, std::ostream& report,
             Plan& plan) {
  const std::optional<char> known = options.separator ? options.separator : ExportSeparator(text);
  const char separator = known.value_or(DetectSeparator(text));
  const CsvParse parsed = ParseCsv(text, separator);
  // The records before the open quote were parsed, but the list is refused as a whole: the quote
  // may have swallowed any number of rows after it.
  if (parsed.unclosedRecord) {
    ReportError(report, source + ": row " + std::to_string(parsed.unclosedRecord) + ": the quote opened on line " +
                            std::to_string(parsed.unclosedLine) + " is not closed");
    return false;
  }
  const std::vector<CsvRecord>& records = parsed.records;
  const std::optional<AddressColumns> address = KnownAddressHeader(options, records);
  const bool hasHeader = !records.empty() && (options.header || address || IsExportHeader(records.front().fields));
  // Points into `parsed`, which must therefore stay alive and unchanged while `header` is in use.
  const std::vector<std::string>* header = hasHeader ? &records.front().fields : nullptr;
  std::string error;
  const auto mapping = ResolveMapping(options, records, header, error);
  if (!mapping) {
    ReportError(report, source + ": " + error);
    return false;
  }
  const RowLabel labelOf = address ? AddressLabel(*address, *mapping, options.homeCountry)
                                   : RowLabel([&](const auto& fields) { return MapRow(fields, *mapping); });
  plan = PlanRows(options, records, hasHeader, labelOf);
  // `header` is not null here: a recognised address header makes hasHeader true.
  if (address) plan.notes.push_back(source + ": lines: " + DescribeAddressColumns(*address, *header));
  // The separator is mentioned only when it was a guess that mattered; a list of single fields
  // reads the same with any of them.
  if (!known && IsSplit(records)) {
    plan.notes.push_back(source + ": separator: " + SeparatorName(separator) + " (found from the first rows)");
  }
  return true;
}

// The plan of a vCard list: a label for each card with an address.
Plan PlanCards(const ImportOptions& options, std::string_view text) {
  Plan plan;
  plan.unit = "card";
  int number = 0;
  for (const Vcard& card : ParseVcards(text)) {
    // The count goes up before the range is tested, so cards left out still use up a number and
    // the reported ones match their place in the list.
    if (!InRows(options.rows, ++number)) continue;
    const auto address = CardAddress(card, options.address);
    MappedRow label = address ? LayOutAddress(*address, options.homeCountry) : MappedRow{};
    if (!label.hasText) {
      // The reason carries the card's name, or its family name when there is no formatted one,
      // because a card number alone is hard to find in a list.
      const std::string name = card.formattedName.empty() ? card.familyName : card.formattedName;
      plan.skipped.push_back(
          {number, std::string(address ? "no text" : "no address") + (name.empty() ? "" : " (" + name + ")")});
      continue;
    }
    plan.labels.push_back(PlannedLabel{number, std::move(label), {}, {}, {}, false});
  }
  return plan;
}

int ImportLocked(const ImportOptions& options, std::string_view listBytes, host::DosFiles& files, int directoryFd,
                 std::ostream& planOut, std::ostream& report) {
  const std::string source = options.input == "-" ? "standard input" : options.input;
  std::string error;
  const auto decoded = DecodeList(listBytes, options.encoding, error);
  if (!decoded) return ReportError(report, source + ": " + error);
  if (!decoded->notice.empty()) report << source << ": " << decoded->notice << "\n";
  // A view only, so `decoded` has to stay in scope until the plan is made.
  const std::string_view text = decoded->utf8;
  // A format given by the user is final; the text is examined only when the format was left to be
  // found.
  const bool vcard =
      options.format == ListFormat::Vcard || (options.format == ListFormat::Found && LooksLikeVcard(text));
  Plan labels;
  if (vcard) {
    labels = PlanCards(options, text);
  } else if (!PlanCsv(options, text, source, report, labels)) {
    return kExitError;
  }
  const std::vector<std::string> existing = FindLabelNames(files);
  // Has to come before the limit is checked, since it decides which labels replace a file and so
  // add none.
  LabelNames names = NameLabels(labels, files, options.replace, existing);

  const long added = std::count_if(labels.labels.begin(), labels.labels.end(), [](auto& l) { return !l.replaces; });
  const long held = static_cast<long>(existing.size());
  // With 10 files held and five labels of which two replace, 10 + 3 is compared with the limit. An
  // import that only replaces passes even in a full directory, and a directory already over the
  // limit reports 0 rows that fit, not a negative number.
  if (added > 0 && held + added > kMostLabelFiles) {
    return ReportError(report, source + ": " + Counted(added, "new label") + " would pass the " +
                                   std::to_string(kMostLabelFiles) + " label files a directory holds (it holds " +
                                   std::to_string(held) + "); " + Counted(std::max(0L, kMostLabelFiles - held), "row") +
                                   " would fit; nothing written");
  }
  // From here a dry run changes no label file: the table goes to `planOut`, while notes, problems
  // and the summary go to `report`.
  if (!options.dryRun) return WriteLabels(labels, names, files, directoryFd, report);
  ReportRows(labels, report);
  PrintPlan(labels, planOut);
  if (const auto problem = FindWriteProblem(FilesToWrite(labels), files)) {
    return ReportWriteProblem(*problem, {}, report);
  }
  report << "dry run: " << Counted(static_cast<long>(labels.labels.size()), "label") << " to write, "
         << Counted(static_cast<long>(labels.skipped.size()), labels.unit) << " skipped, "
         << Counted(labels.renamed, "name") << " changed; nothing written\n";
  return kExitOk;
}

}  // namespace

int RunImport(const ImportOptions& options, std::string_view listBytes, host::DosFiles& files, std::ostream& plan,
              std::ostream& report) {
  // Held until the import returns, so other imports and exports wait. Recovery runs before the
  // existing names are listed; otherwise files of an unfinished import would count as taken names.
  host::DirectoryLock lock(files.Directory());
  if (!TakeDirectoryTurn(lock, report)) return kExitError;
  return ImportLocked(options, listBytes, files, lock.DirectoryFd(), plan, report);
}

}  // namespace pronset::csv
