#pragma once
// Draws the pages of the sheet layout onto cairo: each label's text as
// real text in the faces measured, the outlines when asked for, and the
// calibration sheet.
#include <cairo.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sheets/cairo_measure.h"
#include "sheets/sheet_layout.h"
#include "sheets/sheet_template.h"

namespace sheets {

class SheetDrawer {
 public:
  explicit SheetDrawer(const FaceSet& faces);
  ~SheetDrawer();
  SheetDrawer(const SheetDrawer&) = delete;
  SheetDrawer& operator=(const SheetDrawer&) = delete;

  // The labels of `page`, onto blank paper behind `cr` (in points).
  void DrawPage(cairo_t* cr, const SheetTemplate& sheet, const SheetPage& page, bool outline);

  // The test sheet: every label outlined where the calibration puts it, a
  // cross at each centre, rulers in mm along the top and the left edge,
  // the template's name and the correction in force.
  void DrawCalibration(cairo_t* cr, const SheetTemplate& sheet, const Calibration& calibration);

 private:
  // The glyphs of a run of text in one face and size, with the text they
  // show, so that the PDF keeps the text.
  struct GlyphRun {
    std::vector<cairo_glyph_t> glyphs;
    std::string utf8;
    std::vector<cairo_text_cluster_t> clusters;
  };
  // A label's lines as glyphs, each line's from its own start.
  struct PreparedLabel {
    double size = 0;
    std::vector<std::pair<std::pair<double, Face>, GlyphRun>> lines;  // size and face, glyphs
  };

  const PreparedLabel& Prepare(const PlacedLabel& placed);
  cairo_scaled_font_t* ScaledFont(double size, Face face);
  void Outline(cairo_t* cr, const Cell& cell, double round);
  void Text(cairo_t* cr, const std::string& utf8, double x, double y, double size, Face face);
  void Rulers(cairo_t* cr, const SheetTemplate& sheet);

  FaceSet faces_;
  cairo_font_options_t* options_;
  // Each label is turned into glyphs once however often it is placed.
  std::unordered_map<const SheetLabel*, PreparedLabel> prepared_;
  std::map<std::pair<double, Face>, cairo_scaled_font_t*> scaledFonts_;
  std::map<std::pair<double, Face>, GlyphRun> pageRuns_;  // one page's text, by size and face
};

}  // namespace sheets
