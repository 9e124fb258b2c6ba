// A gLabels template file of any bytes: the reader never fails on it, and
// every template it gives has a label of positive size and a sheet of
// cells that the layout sets text in at finite places.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "sheets/glabels_reader.h"
#include "sheets/sheet_layout.h"
#include "sheets/template_catalog.h"

namespace {

using fuzzing::Require;

// Every character half a point wide at 1 point.
class HalfPointMeasure : public sheets::TextMeasure {
 public:
  double Width(std::string_view utf8, sheets::Face face) override {
    return static_cast<double>(utf8.size()) * (face == sheets::Face::Bold ? 0.6 : 0.5);
  }
  sheets::FontMetrics Metrics() override { return {0.8, 0.2, 1.2}; }
};

void CheckTemplate(const sheets::SheetTemplate& t) {
  if (!t.equivalentOf.empty() && t.grids.empty()) return;  // resolved by the catalogue
  Require(t.labelWidth > 0 && t.labelHeight > 0, "a label has a size");
  Require(!t.grids.empty(), "a sheet has a layout");
  const std::vector<sheets::Cell> cells = sheets::SheetCells(t);
  Require(static_cast<int>(cells.size()) == t.LabelsPerSheet(), "a cell for each label");
  Require(!sheets::ListLine(t).empty(), "a line for the list");
  HalfPointMeasure measure;
  const sheets::SheetLabel label{"FUZZ.LAB", {"Mr John Smith", "", "14 Orchard Lane"}};
  const sheets::SetBlock block = sheets::SetLabelText(t, label, cells.front(), {}, measure);
  for (const sheets::SetLine& line : block.lines) {
    Require(std::isfinite(line.x) && std::isfinite(line.baseline), "text at a finite place");
  }
  Require(block.size <= 12, "no larger than the largest size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const sheets::TemplateFile file = sheets::ReadTemplateText(fuzzing::AsText(data, size), "fuzz.xml");
  Require(file.parsed || !file.problem.empty(), "a file not read says why");
  for (const sheets::SheetTemplate& t : file.templates) CheckTemplate(t);
  return 0;
}
