#pragma once
// Which label files go onto the sheets, in what order, and their lines.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/dos_files.h"
#include "labelfile/name_range.h"
#include "sheets/text_fit.h"

namespace sheets {

// One label to lay out: its file's name and its lines in the PC character
// set, blanks at the ends of lines and empty lines at the end dropped.
struct SheetLabel {
  std::string name;
  std::vector<std::string> lines;
  std::optional<TextStyle> style = std::nullopt;  // its own look, else the run's
};

struct LabelChoice {
  std::vector<std::string> names;           // names or DOS wildcards, as typed (UTF-8); none: every label
  std::optional<pronset::NameRange> range;  // the bounds of a print range, when one is given
};

// The label files of the directory that the choice names, in the label
// program's order (that of "LABEL.DAT" and print all). A name or wildcard
// without an extension stands for a label file's (SM* is SM*.LAB). A name
// that matches no label file is reported through `report`.
std::vector<std::string> ChooseLabelNames(host::DosFiles& files, const LabelChoice& choice,
                                          const std::function<void(const std::string&)>& report);

// The label file read by the label program's reading rules; none, with the
// reason in `problem`, when it cannot be read or holds a NUL byte (no text).
std::optional<SheetLabel> ReadSheetLabel(host::DosFiles& files, const std::string& name, std::string& problem);

// The lines as a label shows them: blanks at the ends cut, empty lines at
// the end dropped, the empty lines between kept.
std::vector<std::string> ShownLines(std::vector<std::string> lines);

}  // namespace sheets
