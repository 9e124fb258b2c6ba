#pragma once
// Draws the pages of the sheet layout onto cairo: each label's text as
// real text in the faces measured, the outlines when asked for, and the
// calibration sheet.
#include <cairo.h>

#include <string>

#include "sheets/sheet_layout.h"
#include "sheets/sheet_template.h"

namespace sheets {

class SheetDrawer {
 public:
  SheetDrawer(cairo_font_face_t* regular, cairo_font_face_t* bold);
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
  void Outline(cairo_t* cr, const Cell& cell, double round);
  void Text(cairo_t* cr, const std::string& utf8, double x, double y, double size, bool bold);
  void Rulers(cairo_t* cr, const SheetTemplate& sheet);

  cairo_font_face_t* regular_;
  cairo_font_face_t* bold_;
  cairo_font_options_t* options_;
};

}  // namespace sheets
