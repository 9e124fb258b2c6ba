/*
 * Works out where the labels of a sheet stand and how its template and paper are named. Lengths
 * are kept in points; millimetres appear only in the paper table and the size text, converted
 * through kPointsPerMm.
 */
#include "sheets/sheet_template.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace sheets {

namespace {

struct NamedPaper {
  const char* name;
  double widthMm;
  double heightMm;
};

constexpr std::array<NamedPaper, 9> kPapers = {{
    {"A3", 297, 420},
    {"A4", 210, 297},
    {"A5", 148, 210},
    {"A6", 105, 148},
    {"B4", 250, 353},
    {"SRA3", 320, 450},
    {"US-Letter", 215.9, 279.4},
    {"US-Legal", 215.9, 355.6},
    {"US-Executive", 184.15, 266.7},
}};

// Positions closer than this count as one row (rounding in the templates).
constexpr double kSameRow = 0.01;

}  // namespace

std::string SheetTemplate::Name() const { return brand.empty() ? part : brand + " " + part; }

int SheetTemplate::LabelsPerSheet() const {
  int count = 0;
  for (const Grid& grid : grids) count += grid.nx * grid.ny;
  return count;
}

std::vector<Cell> SheetCells(const SheetTemplate& sheet) {
  std::vector<Cell> cells;
  for (const Grid& grid : sheet.grids) {
    for (int row = 0; row < grid.ny; ++row) {
      for (int column = 0; column < grid.nx; ++column) {
        cells.push_back({grid.x0 + column * grid.dx, grid.y0 + row * grid.dy, sheet.labelWidth, sheet.labelHeight});
      }
    }
  }
  // Grids are appended one after another, so rows of different grids must be merged into reading
  // order. Tops at 36.000 and 36.004 points count as one row and the left edge decides; at 36.00
  // and 36.02 the upper label goes first.
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    if (std::fabs(a.y - b.y) > kSameRow) return a.y < b.y;
    return a.x < b.x;
  });
  return cells;
}

std::optional<PaperSize> KnownPaper(const std::string& name) {
  for (const NamedPaper& paper : kPapers) {
    // The match is exact, so "a4" finds nothing. A4 gives 210 x 72 / 25.4, about 595.28 points, by
    // 841.89.
    if (name == paper.name) return PaperSize{paper.widthMm * kPointsPerMm, paper.heightMm * kPointsPerMm};
  }
  return std::nullopt;
}

std::string PaperLabel(const SheetTemplate& sheet) {
  if (sheet.paperName == "US-Letter") return "US Letter";
  if (sheet.paperName == "US-Legal") return "US Legal";
  // An empty name and "Other" both fall through to the size: 612 x 792 points reads "215.9 x 279.4
  // mm".
  if (!sheet.paperName.empty() && sheet.paperName != "Other") return sheet.paperName;
  char size[64];
  std::snprintf(size, sizeof size, "%.1f x %.1f mm", sheet.paperWidth / kPointsPerMm, sheet.paperHeight / kPointsPerMm);
  return size;
}

}  // namespace sheets
