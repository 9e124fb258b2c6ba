#pragma once
// What an import will write: a label for each row (or card) with its file
// name, the rows skipped, and how the plan is reported and shown.
#include <ostream>
#include <string>
#include <vector>

#include "csv/label_mapping.h"

namespace pronset::csv {

struct PlannedLabel {
  int row = 0;  // the row (or card) it comes from, from 1
  MappedRow label;
  std::string base;  // the base name its text gives
  std::string name;
  std::string note;  // why the name is not the one the text gives
  bool replaces = false;
};

struct SkippedRow {
  int row = 0;
  std::string why;  // "no text", "no address"
};

struct Plan {
  std::string unit = "row";  // what the list is made of: "row" or "card"
  std::vector<PlannedLabel> labels;
  std::vector<SkippedRow> skipped;  // in order
  int renamed = 0;
  std::vector<std::string> notes;  // on the list as a whole, reported before the rows
};

// The notes on a label, or the empty text when it was taken as it stands.
std::string LabelNotes(const PlannedLabel& planned);

// The list's notes, then one line for each row skipped or changed, in the
// order of the rows.
void ReportRows(const Plan& plan, std::ostream& report);

// The dry run's table: each row's number and file name, and its five lines
// as they will be stored and printed, 29 columns between bars, each marked
// where its text was cut, transliterated or became "?"; the rows skipped
// in their places.
void PrintPlan(const Plan& plan, std::ostream& out);

}  // namespace pronset::csv
