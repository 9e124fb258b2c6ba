#include "csv/import_plan.h"

#include <cstdint>

#include "csv/messages.h"
#include "csv/pc_text.h"

namespace pronset::csv {

namespace {

std::string JoinedLineNumbers(const std::vector<int>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t k = 0; k < lines.size(); ++k) text += (k ? ", " : "") + std::to_string(lines[k]);
  return text;
}

std::string Characters(const std::vector<std::string>& chars) {
  std::string text;
  for (const std::string& c : chars) text += " " + c;
  return text;
}

}  // namespace

std::string LabelNotes(const PlannedLabel& planned) {
  std::vector<std::string> notes;
  if (!planned.note.empty()) notes.push_back(planned.note);
  if (planned.replaces) notes.push_back("replaces the existing file");
  const MappedRow& label = planned.label;
  if (label.droppedLines > 0) notes.push_back(Counted(label.droppedLines, "line") + " past the fifth left out");
  if (!label.cutLines.empty()) notes.push_back(JoinedLineNumbers(label.cutLines) + " cut to 29 characters");
  if (!label.transliterated.empty()) {
    notes.push_back(Counted(static_cast<long>(label.transliterated.size()), "character") +
                    " transliterated:" + Characters(label.transliterated));
  }
  if (!label.replaced.empty()) {
    notes.push_back(Counted(static_cast<long>(label.replaced.size()), "character") +
                    " without a place in the PC character set became \"?\":" + Characters(label.replaced));
  }
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
  return text;
}

void ReportRows(const Plan& plan, std::ostream& report) {
  for (const std::string& note : plan.notes) report << note << "\n";
  auto skipped = plan.skipped.begin();
  const auto reportSkipped = [&](int before) {
    for (; skipped != plan.skipped.end() && skipped->row < before; ++skipped) {
      report << plan.unit << " " << skipped->row << ": skipped: " << skipped->why << "\n";
    }
  };
  for (const PlannedLabel& planned : plan.labels) {
    reportSkipped(planned.row);
    const std::string notes = LabelNotes(planned);
    if (!notes.empty()) {
      report << plan.unit << " " << planned.row << ": " << ToUtf8(planned.name) << ": " << notes << "\n";
    }
  }
  reportSkipped(INT32_MAX);
}

void PrintPlan(const Plan& plan, std::ostream& out) {
  for (const PlannedLabel& planned : plan.labels) {
    out << plan.unit << " " << planned.row << ": " << ToUtf8(planned.name) << (planned.replaces ? " (replaces)" : "")
        << "\n";
    for (const std::string& line : planned.label.lines) out << "    " << ToUtf8(line) << "\n";
  }
}

}  // namespace pronset::csv
