/*
 * Places labels into the cells of a template and hands over finished pages one by one. LaySheets
 * corrects the cells by the calibration, sets each label's text once in the first cell and moves a
 * copy to each cell it fills. PageFiller holds the current page and the next cell, and passes a
 * page on when another cell is wanted after the last, or at a flush. A callback that returns false
 * stops the filler, and the loops ask it before going on.
 */
#include "sheets/sheet_layout.h"

#include <cstdio>

#include "host/cp437.h"

namespace sheets {

namespace {

// Text of a label set once, relative to its cell, then moved to each cell.
SetBlock MovedBy(SetBlock block, double dx, double dy) {
  block.top += dy;
  block.bottom += dy;
  for (SetLine& line : block.lines) {
    line.x += dx;
    line.baseline += dy;
  }
  return block;
}

std::vector<std::string> Utf8Lines(const SheetLabel& label) {
  std::vector<std::string> lines;
  for (const std::string& line : label.lines) lines.push_back(host::Cp437ToUtf8(line));
  return lines;
}

bool NearEdge(const SetBlock& block, const SheetTemplate& sheet, double margin) {
  // Left and right are tested line by line, top and bottom for the whole block. With paper 612
  // points wide and a margin of 11.34, a line warns when it starts before 11.34 or ends after
  // 600.66.
  for (const SetLine& line : block.lines) {
    if (line.width <= 0) continue;
    if (line.x < margin || line.x + line.width > sheet.paperWidth - margin) return true;
  }
  return !block.lines.empty() && (block.top < margin || block.bottom > sheet.paperHeight - margin);
}

std::string Points(double size) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", size);
  return text;
}

// Hands out the cells of the sheets in order and starts a page when one is full.
class PageFiller {
 public:
  PageFiller(std::vector<Cell> cells, int first, const std::function<bool(const SheetPage&)>& onPage)
      : cells_(std::move(cells)), next_(static_cast<std::size_t>(first - 1)), onPage_(onPage) {
    // `first` counts from 1, so 5 starts at index 4; a number outside the sheet falls back to the
    // first cell. Later pages begin at 0 through Flush.
    if (next_ >= cells_.size()) next_ = 0;
  }
  // The next free cell, on a new page when this one is full; none once the run is stopped.
  const Cell* NextCell() {
    // A full page is handed on only when another cell is asked for, so a run that ends on a full
    // sheet adds no blank one.
    if (next_ == cells_.size()) Flush();
    if (stopped_) return nullptr;
    page_.number = pages_ + 1;
    return &cells_[next_++];
  }
  std::size_t Left() const { return cells_.size() - next_; }
  void Put(PlacedLabel placed) { page_.labels.push_back(std::move(placed)); }
  // Hands the page on, when it holds a label, and starts a new one.
  void Flush() {
    // An empty page is not handed on or counted, but the position goes back to the first cell all
    // the same.
    if (!page_.labels.empty() && !stopped_) {
      ++pages_;
      if (!onPage_(page_)) stopped_ = true;
    }
    page_.labels.clear();
    next_ = 0;
  }
  int Pages() const { return pages_; }
  int PageNumber() const { return page_.number; }
  bool Stopped() const { return stopped_; }

 private:
  std::vector<Cell> cells_;
  std::size_t next_;
  SheetPage page_;
  int pages_ = 0;  // handed on
  bool stopped_ = false;
  const std::function<bool(const SheetPage&)>& onPage_;
};

}  // namespace

Cell Calibration::Apply(const Cell& cell) const {
  // Scaled first, then moved: x 100 at scale 1.01 and offset 2 gives 103. Width and height take
  // the scale only.
  return {cell.x * scaleX + offsetX, cell.y * scaleY + offsetY, cell.width * scaleX, cell.height * scaleY};
}

SetBlock SetLabelText(const SheetTemplate& sheet, const SheetLabel& label, const Cell& cell, const TextStyle& style,
                      TextMeasure& measure) {
  const double margin = sheet.markupMargin.value_or(kDefaultMarkupMargin);
  return SetText(Utf8Lines(label), cell.x + margin, cell.y + margin, cell.width - 2 * margin, cell.height - 2 * margin,
                 style, measure);
}

int LaySheets(const SheetTemplate& sheet, const std::vector<SheetLabel>& labels, const LayoutOptions& options,
              TextMeasure& measure, const Warn& warn, const std::function<bool(const SheetPage&)>& onPage) {
  std::vector<Cell> cells;
  for (const Cell& cell : SheetCells(sheet)) cells.push_back(options.calibration.Apply(cell));
  if (cells.empty()) return 0;
  // The filler gets its own copy of the cells, so `cells` can still be read below. It keeps a
  // reference to `onPage`, which must outlive it.
  PageFiller filler(cells, options.first, onPage);
  const Cell origin = cells.front();
  bool edgeWarned = false;
  bool firstSheet = true;
  for (const SheetLabel& label : labels) {
    if (filler.Stopped()) break;
    // Fitted to the first cell and afterwards only moved, so the result holds for cells of that
    // same size.
    const SetBlock text = SetLabelText(sheet, label, origin, label.style.value_or(options.style), measure);
    if (text.size > 0 && text.size < kSmallestGoodSize) {
      warn(host::Cp437ToUtf8(label.name) + ": text set at " + Points(text.size) + " pt to fit the label");
    }
    for (int copy = 0; copy < options.copies && !filler.Stopped(); ++copy) {
      if (options.fill && !firstSheet) filler.Flush();
      // With `fill`, the first sheet takes only the cells from `first` on: 26 of 30 when it is 5.
      // Each further copy or label flushes and takes all 30.
      const std::size_t count = options.fill ? filler.Left() : 1;
      for (std::size_t i = 0; i < count && !filler.Stopped(); ++i) {
        const Cell* cell = filler.NextCell();
        if (cell == nullptr) break;
        PlacedLabel placed{&label, *cell, MovedBy(text, cell->x - origin.x, cell->y - origin.y)};
        if (!edgeWarned && NearEdge(placed.text, sheet, options.edgeMargin)) {
          edgeWarned = true;
          warn(host::Cp437ToUtf8(label.name) + ": text on page " + std::to_string(filler.PageNumber()) +
               " lies within " + Points(options.edgeMargin / kPointsPerMm) +
               " mm of the paper's edge, where most printers cannot print");
        }
        filler.Put(std::move(placed));
      }
      firstSheet = false;
    }
  }
  // Hands on the last page, which no further NextCell would push out.
  filler.Flush();
  return filler.Pages();
}

}  // namespace sheets
