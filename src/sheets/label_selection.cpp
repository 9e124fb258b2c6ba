/*
 * Turns the user's choice of labels into an ordered list of file names, and reads a named file
 * into the lines a sheet shows. Typed names become patterns in PC bytes and are matched against
 * the directory's scan, so the result keeps the scan's order however the names were typed. Names
 * narrow the list first and the print range second, so a label must pass both when both are given.
 */
#include "sheets/label_selection.h"

#include <algorithm>

#include "host/cp437.h"
#include "host/dos_wildcard.h"
#include "labelfile/label_format.h"
#include "labelfile/label_scan.h"

namespace sheets {

namespace {

// The pattern a typed name stands for, in PC bytes and capitals: a label
// file's when it has no extension.
std::optional<std::string> LabelPattern(const std::string& typed) {
  std::string bytes;
  if (!host::Utf8ToCp437(typed, bytes) || bytes.empty()) return std::nullopt;
  // A dot anywhere counts as an extension, so "SMITH." gets nothing appended.
  if (bytes.find('.') == std::string::npos) bytes += pronset::kLabelExtension;
  return host::PcCapitals(bytes);
}

std::vector<std::string> MatchingNames(const std::vector<std::string>& names, const LabelChoice& choice,
                                       const std::function<void(const std::string&)>& report) {
  // One flag per file instead of a list of hits: with SM* and SMITH both typed, SMITH is still
  // chosen once, and the order stays that of `names`.
  std::vector<bool> chosen(names.size(), false);
  for (const std::string& typed : choice.names) {
    const auto pattern = LabelPattern(typed);
    bool any = false;
    // Without a pattern the loop does not run, so a name that cannot be put into PC bytes is
    // reported like one that matches nothing.
    for (std::size_t i = 0; pattern && i < names.size(); ++i) {
      if (!host::MatchesDosPattern(*pattern, names[i])) continue;
      chosen[i] = true;
      any = true;
    }
    if (!any) report(typed + ": no such label file");
  }
  std::vector<std::string> matching;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (chosen[i]) matching.push_back(names[i]);
  }
  return matching;
}

}  // namespace

std::vector<std::string> ChooseLabelNames(host::DosFiles& files, const LabelChoice& choice,
                                          const std::function<void(const std::string&)>& report) {
  const std::vector<std::string> entries = pronset::ScanEntries(files);
  std::vector<std::string> names(entries.begin() + 1, entries.end());
  if (!choice.names.empty()) names = MatchingNames(names, choice, report);
  if (choice.range) names = pronset::NamesInRange(names, *choice.range);
  return names;
}

std::vector<std::string> ShownLines(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    const std::size_t end = line.find_last_not_of(' ');
    // "AB  " has `end` 1 and is cut from 2; a line of blanks alone gives npos and is cut from 0,
    // which leaves it empty for the loop below.
    line.erase(end == std::string::npos ? 0 : end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::optional<SheetLabel> ReadSheetLabel(host::DosFiles& files, const std::string& name, std::string& problem) {
  const auto file = files.OpenText(name);
  if (!file) {
    problem = "cannot be read";
    return std::nullopt;
  }
  std::vector<std::string> lines = pronset::ReadLabelFileLines(file->Reader(), pronset::kLabelLines);
  const bool binary = std::any_of(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.find('\0') != std::string::npos; });
  if (binary) {
    problem = "not a label file (it holds a NUL byte)";
    return std::nullopt;
  }
  return SheetLabel{name, ShownLines(std::move(lines))};
}

}  // namespace sheets
