#pragma once
// A sheet of labels: its paper, the shape of one label and where the
// labels stand on the paper. Every length is in points (1/72 inch), the
// unit of the PDF page.
#include <optional>
#include <string>
#include <vector>

namespace sheets {

inline constexpr double kPointsPerMm = 72.0 / 25.4;

// The shape of the labels. Only rectangles (rounded or not) are laid out.
enum class LabelShape { Rectangle, Round, Ellipse, Cd };

// A grid of labels: nx across, ny down, the first label's top-left corner
// at (x0, y0) from the paper's top-left corner, the next ones dx and dy on.
struct Grid {
  int nx = 1;
  int ny = 1;
  double x0 = 0;
  double y0 = 0;
  double dx = 0;
  double dy = 0;
};

struct SheetTemplate {
  std::string brand;
  std::string part;
  std::string description;
  std::string paperName;  // "A4", "US-Letter", or "Other"
  double paperWidth = 0;
  double paperHeight = 0;
  LabelShape shape = LabelShape::Rectangle;
  double labelWidth = 0;
  double labelHeight = 0;
  double round = 0;                    // corner radius
  std::optional<double> markupMargin;  // the text's distance from the label's edge, when given
  std::vector<Grid> grids;
  std::string origin;        // "built-in", or the file it was read from
  std::string equivalentOf;  // the part it copies, when it was given as an equivalent

  // "Avery 5160".
  std::string Name() const;
  // Labels on one sheet.
  int LabelsPerSheet() const;
};

// A label's place on the sheet.
struct Cell {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Every label of the sheet, counted across, then down: by its top edge,
// then its left edge, whatever grid it belongs to.
std::vector<Cell> SheetCells(const SheetTemplate& sheet);

// The paper sizes a template may name, in points; none for an unknown name.
struct PaperSize {
  double width = 0;
  double height = 0;
};
std::optional<PaperSize> KnownPaper(const std::string& name);

// "A4", "US Letter", or the size in mm for another paper.
std::string PaperLabel(const SheetTemplate& sheet);

}  // namespace sheets
