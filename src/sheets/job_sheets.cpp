/*
 * Lays out a label job on sheets and turns it into the bytes of a PDF. LayLabelJob chooses by the
 * kind of job: labels and font tests go through LayJobLabels, which converts them and has
 * LaySheets place them, while a list of names is drawn directly. Pages come back one at a time
 * through a callback, so LayJobLabels itself draws nothing and only needs a way to measure text.
 * Measuring and drawing are given the same faces, which keeps the laid out lines and the drawn
 * ones in step.
 */
#include "sheets/job_sheets.h"

#include <algorithm>

#include "host/cp437.h"
#include "render/paper_surface.h"
#include "render/pdf_bytes.h"
#include "sheets/sheet_drawer.h"

namespace sheets {

namespace {

constexpr const char* kCreator = "pronset4";
constexpr double kLargeScale = 2;
constexpr double kSmallScale = 0.75;
constexpr double kBigFirstLineScale = 1.5;
// The plain list page: its margins, its heading and the names below it.
constexpr double kListMargin = 20 * kPointsPerMm;
constexpr double kListHeadingSize = 13;
constexpr double kListSize = 11;
constexpr double kListStep = 14;
constexpr const char* kListHeading = "The Pronset";

// Gives one sheet label for each job label, in the same order, and LayJobLabels relies on that
// count to find the next free place.
std::vector<SheetLabel> SheetLabelsOf(const host::LabelJob& job) {
  std::vector<SheetLabel> labels;
  for (const host::JobLabel& label : job.labels) {
    labels.push_back({"", ShownLines(label.lines), StyleOfFace(label.face)});
  }
  return labels;
}

// The y given is the baseline of the text, not its top.
void ShowLine(cairo_t* cr, cairo_font_face_t* face, double size, double x, double y, const std::string& utf8) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, utf8.c_str());
}

// The names a page at a time under the heading.
int DrawNameList(const SheetTemplate& sheet, const host::LabelJob& job, const FaceSet& faces, render::PdfBytes& pdf) {
  // The two extra steps are the room for the heading. On paper 792 points high this is (792 -
  // 113.4 - 28) / 14 = 46.5, so 46 names fit and the 47th starts a second page. Very low paper
  // still takes one name a page, without which the loop below would never end.
  const auto perPage =
      static_cast<std::size_t>(std::max(1.0, (sheet.paperHeight - 2 * kListMargin - 2 * kListStep) / kListStep));
  std::size_t at = 0;
  int pages = 0;
  // The test comes last so that a job without labels still gives a page with the heading.
  do {
    cairo_t* cr = pdf.BeginPage(sheet.paperWidth, sheet.paperHeight);
    render::SetInk(cr, 0);
    ShowLine(cr, faces.Of(Face::Bold), kListHeadingSize, kListMargin, kListMargin + kListHeadingSize, kListHeading);
    double y = kListMargin + kListHeadingSize + 2 * kListStep;
    for (std::size_t n = 0; n < perPage && at < job.labels.size(); ++n, ++at, y += kListStep) {
      const auto& lines = job.labels[at].lines;
      // Only the first line of a label is listed; a label without lines leaves its row blank.
      if (!lines.empty()) ShowLine(cr, faces.regular, kListSize, kListMargin, y, host::Cp437ToUtf8(lines.front()));
    }
    pdf.EndPage();
    ++pages;
  } while (at < job.labels.size());
  return pages;
}

}  // namespace

TextStyle StyleOfFace(host::LabelFace face) {
  // Starts from the defaults of TextStyle; the sizes below are multiples of its largestSize, and
  // both faces are set together so that the first line matches the rest.
  TextStyle style;
  switch (face) {
    case host::LabelFace::Regular:
      break;
    case host::LabelFace::Bold:
      style.face = style.firstFace = Face::Bold;
      break;
    case host::LabelFace::Italic:
      style.face = style.firstFace = Face::Italic;
      break;
    case host::LabelFace::BigFirstLine:
      style.face = style.firstFace = Face::Bold;
      style.firstScale = kBigFirstLineScale;
      break;
    case host::LabelFace::Large:
      style.largestSize *= kLargeScale;
      break;
    case host::LabelFace::LargeBold:
      style.largestSize *= kLargeScale;
      style.face = style.firstFace = Face::Bold;
      break;
    case host::LabelFace::Small:
      style.largestSize *= kSmallScale;
      break;
  }
  return style;
}

bool FindJobFonts(JobFonts& fonts, std::string& error) {
  std::string note;
  const std::string family = "DejaVu Sans";
  // Each face is looked for only if the one before was found, and the last one decides the result.
  // The fonts must come in empty, or an old italic face would pass for success.
  fonts.regular = render::FindFont({family, "sans-serif", "fonts-dejavu-core"}, note, error);
  if (fonts.regular) fonts.bold = render::FindFont({family, "sans-serif", "fonts-dejavu-core", true}, note, error);
  if (fonts.bold)
    fonts.italic = render::FindFont({family, "sans-serif", "fonts-dejavu-core", false, true}, note, error);
  return fonts.italic != nullptr;
}

int LayJobLabels(const SheetTemplate& sheet, const host::LabelJob& job, int firstFree, const Calibration& calibration,
                 TextMeasure& measure, const std::function<void(const SheetPage&)>& onPage) {
  const int perSheet = sheet.LabelsPerSheet();
  // Nothing is laid in these cases, onPage is not called and the next free label is 1.
  if (perSheet <= 0 || job.labels.empty()) return 1;
  const int first = firstFree >= 1 && firstFree <= perSheet ? firstFree : 1;
  LayoutOptions options;
  options.first = first;
  options.calibration = calibration;
  const std::vector<SheetLabel> labels = SheetLabelsOf(job);
  LaySheets(
      sheet, labels, options, measure, [](const std::string&) {},
      [&](const SheetPage& page) {
        onPage(page);
        return true;
      });
  // With 30 labels to a sheet, 3 labels from place 29 use 28 + 3 = 31 places, and 31 % 30 + 1 = 2
  // is the next free one. A sheet filled exactly gives 1, the start of a new sheet.
  const auto used = static_cast<long>(first - 1) + static_cast<long>(labels.size());
  return static_cast<int>(used % perSheet) + 1;
}

bool LayLabelJob(const SheetTemplate& sheet, const host::LabelJob& job, int firstFree, const Calibration& calibration,
                 const FaceSet& faces, LaidJob& laid, std::string& error) {
  render::PdfBytes pdf(kCreator);
  CairoMeasure measure(faces);
  SheetDrawer drawer(faces);
  // Clears what an earlier job left, since drawPage counts up from laid.pages.
  laid = LaidJob{};
  const auto drawPage = [&](const SheetPage& page) {
    cairo_t* cr = pdf.BeginPage(sheet.paperWidth, sheet.paperHeight);
    // Drawn before the labels, so that their text lies on top of the test pattern.
    if (job.kind == host::LabelJobKind::FontTest) drawer.DrawCalibration(cr, sheet, calibration);
    drawer.DrawPage(cr, sheet, page, false);
    pdf.EndPage();
    ++laid.pages;
  };
  switch (job.kind) {
    case host::LabelJobKind::Labels:
      laid.nextFree = LayJobLabels(sheet, job, firstFree, calibration, measure, drawPage);
      break;
    case host::LabelJobKind::FontTest:
      // A font test begins at the first label whatever firstFree says, and the place it returns is
      // dropped, so nextFree keeps the default of LaidJob.
      LayJobLabels(sheet, job, 1, calibration, measure, drawPage);
      // A test job without labels still gets a page showing the calibration pattern.
      if (laid.pages == 0) drawPage(SheetPage{1, {}});
      break;
    case host::LabelJobKind::NameList:
      // The list does not go through drawPage, so its page count is stored here.
      laid.pages = DrawNameList(sheet, job, faces, pdf);
      break;
  }
  return pdf.Finish(laid.pdf, error);
}

}  // namespace sheets
