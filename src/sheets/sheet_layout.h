#pragma once
// The labels laid onto pages of a sheet template: which label goes into
// which cell, the printer's correction applied to every cell, the text set
// in each. Pages are handed on one at a time, so any number of labels
// takes the memory of one page.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sheets/label_selection.h"
#include "sheets/sheet_template.h"
#include "sheets/text_fit.h"

namespace sheets {

inline constexpr double kDefaultMarkupMargin = 1.5 * kPointsPerMm;
inline constexpr double kSmallestGoodSize = 6;  // points; smaller text draws a warning

// A printer's feed error absorbed without touching the template: the
// whole layout stretched from the paper's top-left corner by the scale,
// then moved by the offset (right and down positive), in points.
struct Calibration {
  double offsetX = 0;
  double offsetY = 0;
  double scaleX = 1;
  double scaleY = 1;
  Cell Apply(const Cell& cell) const;
};

struct LayoutOptions {
  int first = 1;      // the first sheet starts at this label, counted across, then down
  bool fill = false;  // each label fills a sheet of its own
  int copies = 1;     // each label this many times in a row
  bool outline = false;
  double edgeMargin = 4 * kPointsPerMm;  // text closer to the paper's edge than this draws a warning
  TextStyle style;
  Calibration calibration;
};

// Takes one warning, a line without its end.
using Warn = std::function<void(const std::string&)>;

// One label on a page: its cell (corrected), its corner radius and its text.
struct PlacedLabel {
  const SheetLabel* label = nullptr;
  Cell cell;
  SetBlock text;  // positions relative to the page's top-left corner
};

struct SheetPage {
  int number = 0;
  std::vector<PlacedLabel> labels;
};

// Lays `labels` out and hands each page to `onPage`, which returns false
// to stop the run; returns the number of pages handed on. Warnings (text below 6 pt, text near the paper's edge) go to
// `warn`, each once per label or once per run.
int LaySheets(const SheetTemplate& sheet, const std::vector<SheetLabel>& labels, const LayoutOptions& options,
              TextMeasure& measure, const Warn& warn, const std::function<bool(const SheetPage&)>& onPage);

// The text of one label set in a cell of the sheet (already corrected).
SetBlock SetLabelText(const SheetTemplate& sheet, const SheetLabel& label, const Cell& cell, const TextStyle& style,
                      TextMeasure& measure);

}  // namespace sheets
