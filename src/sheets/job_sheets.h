#pragma once
// A print job of the label program laid onto sheets: its labels fill the
// cells in job order from a first free label, in the faces its font gives;
// the list of names prints as a plain list page and the font test as the
// calibration sheet with a sample of each font in its cells. The result is
// the PDF and the label where the next job may start.
#include <functional>
#include <string>
#include <vector>

#include "host/label_job.h"
#include "render/font_face.h"
#include "sheets/cairo_measure.h"
#include "sheets/sheet_layout.h"
#include "sheets/sheet_template.h"

namespace sheets {

// The text style a label face stands for: regular, bold and italic in
// those faces; the big first line half as large again and bold, like the
// lines after it; large text up to twice the size, small text up to three
// quarters of it. The fit to the cell decides the size below that.
TextStyle StyleOfFace(host::LabelFace face);

// The faces a job is set in, found through fontconfig.
struct JobFonts {
  render::FontFacePtr regular;
  render::FontFacePtr bold;
  render::FontFacePtr italic;
  FaceSet Faces() const { return {regular.get(), bold.get(), italic.get()}; }
};

// DejaVu Sans, or the sans-serif faces fontconfig offers in its place;
// false with `error` when there are none.
bool FindJobFonts(JobFonts& fonts, std::string& error);

// The cells a job of labels takes: handed to `onPage` a page at a time,
// from label `firstFree` (1-based, across then down) of the first sheet.
// Returns the label where the next job may start on the last sheet (1
// when that sheet is full or nothing was laid).
int LayJobLabels(const SheetTemplate& sheet, const host::LabelJob& job, int firstFree, const Calibration& calibration,
                 TextMeasure& measure, const std::function<void(const SheetPage&)>& onPage);

// What a job laid out came to.
struct LaidJob {
  std::string pdf;   // the document's bytes
  int pages = 0;     // its pages
  int nextFree = 1;  // where the next job may start on the last sheet
};

// Lays `job` out as its kind asks and makes the PDF, each page the size of
// the template's paper. A list or font test takes sheets of its own, so
// the next job starts on a new sheet. False with `error`.
bool LayLabelJob(const SheetTemplate& sheet, const host::LabelJob& job, int firstFree, const Calibration& calibration,
                 const FaceSet& faces, LaidJob& laid, std::string& error);

}  // namespace sheets
