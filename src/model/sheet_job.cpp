/*
 * Turns a PrintJobPlan into a host::LabelJob, which carries text lines and a typeface in place of
 * ESC/P bytes. FaceOfFont picks the face from the font index and its codes, and each SheetJobOf
 * function fills the job's labels in print order, with copies written out as repeated labels.
 */
#include "model/sheet_job.h"

#include <string>
#include <vector>

#include "model/fonts.h"

namespace pronset {

namespace {

constexpr char kEscape = '\x1b';
constexpr char kCondensed = '\x0f';  // SI
constexpr std::string_view kNextLinesSample = "The Next Lines Are Small (In BOLD)";

// What a font's codes switch on.
struct FontModes {
  bool bold = false;
  bool italic = false;
  bool wide = false;
  bool small = false;
};

// Collects the modes in one pass. Bold, italic and small stay set once found, while wide follows
// the last ESC W: ESC W 1 ESC E gives wide and bold.
FontModes ModesOf(std::string_view codes) {
  FontModes modes;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == kCondensed) modes.small = true;
    if (codes[i] != kEscape || i + 1 >= codes.size()) continue;
    const char command = codes[++i];
    // The argument is only looked at, and the loop still visits it as the next byte. If the codes
    // end after W it counts as zero, so wide is off.
    const char argument = i + 1 < codes.size() ? codes[i + 1] : '\0';
    if (command == 'E' || command == 'G') modes.bold = true;
    if (command == '4') modes.italic = true;
    if (command == 'M' || command == kCondensed) modes.small = true;
    if (command == 'W') modes.wide = argument == 1 || argument == '1';
  }
  return modes;
}

host::JobLabel JobLabelOf(const PlannedLabel& label, host::LabelFace face) {
  return {std::vector<std::string>(label.Lines.begin(), label.Lines.end()), face};
}

host::LabelJob EmptyJob(host::LabelJobKind kind, const PrintJobPlan& plan) {
  return {kind, "pronset4: " + plan.Title, {}};
}

}  // namespace

host::LabelFace FaceOfFont(int fontIndex, std::string_view codes) {
  // Must come first, because this font's codes switch double width on and would give a large face
  // for all lines. After it, width outranks bold, bold outranks italic and italic outranks small.
  if (fontIndex == kFirstLineBig) return host::LabelFace::BigFirstLine;
  const FontModes modes = ModesOf(codes);
  if (modes.wide || IsDoubleSizeFont(fontIndex))
    return modes.bold ? host::LabelFace::LargeBold : host::LabelFace::Large;
  if (modes.bold) return host::LabelFace::Bold;
  if (modes.italic) return host::LabelFace::Italic;
  if (modes.small) return host::LabelFace::Small;
  return host::LabelFace::Regular;
}

host::LabelJob SheetJobOfRun(const PrintJobPlan& plan, std::span<const PrintRow> rows) {
  host::LabelJob job = EmptyJob(host::LabelJobKind::Labels, plan);
  const host::LabelFace face = FaceOfFont(plan.FontIndex, plan.FontCodes);
  // PlanRows has already repeated the rows for each copy, so Copies is not applied again here.
  for (const PrintRow& row : rows) {
    job.labels.push_back(JobLabelOf(plan.Labels[row.Left], face));
    if (row.Right) job.labels.push_back(JobLabelOf(plan.Labels[*row.Right], face));
  }
  return job;
}

host::LabelJob SheetJobOfCurrentLabel(const PrintJobPlan& plan) {
  host::LabelJob job = EmptyJob(host::LabelJobKind::Labels, plan);
  if (plan.Labels.empty()) return job;
  const host::JobLabel label = JobLabelOf(plan.Labels.front(), FaceOfFont(plan.FontIndex, plan.FontCodes));
  // A negative number of copies counts as none, which keeps the cast from giving a huge size.
  job.labels.assign(static_cast<std::size_t>(std::max(plan.Copies, 0)), label);
  return job;
}

host::LabelJob SheetJobOfList(const PrintJobPlan& plan, std::size_t listed) {
  host::LabelJob job = EmptyJob(host::LabelJobKind::NameList, plan);
  // The empty first entry is skipped but still counts towards `listed`, so a value of 3 gives the
  // first two names.
  for (std::size_t at = 0; at < listed && at < plan.Labels.size(); ++at) {
    if (!plan.Labels[at].Name.empty()) job.labels.push_back({{plan.Labels[at].Name}, host::LabelFace::Regular});
  }
  return job;
}

host::LabelJob SheetJobOfFontTest() {
  host::LabelJob job = EmptyJob(host::LabelJobKind::FontTest, PlanFontTest());
  for (int font = 0; font < kFontCount; ++font) {
    const FontEntry& entry = FontTable()[static_cast<std::size_t>(font)];
    host::JobLabel sample{{entry.TestLine}, FaceOfFont(font, entry.Codes)};
    if (font == kFirstLineBig) sample.lines.emplace_back(kNextLinesSample);
    job.labels.push_back(std::move(sample));
  }
  return job;
}

}  // namespace pronset
