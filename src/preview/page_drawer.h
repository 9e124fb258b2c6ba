#pragma once
// Draws the pages of the page model onto a cairo surface as a 9-pin
// printer would put them on paper: every character in its cell, bold as a
// second stroke a little to the right, double strike as a darker second
// stroke a little lower, double width as wide glyphs.
#include <cairo.h>

#include <array>
#include <string>
#include <vector>

#include "preview/page_model.h"
#include "preview/paper.h"

namespace preview {

class PageDrawer {
 public:
  // `pixelsPerPoint`: 1 for PDF, dpi / 72 for pictures. `keepText` places
  // the characters into the output as text as well (PDF), so that they can
  // be searched and copied. `letterQuality` is the face of NLQ text (null:
  // `face`); characters it lacks are drawn in `face`.
  PageDrawer(cairo_font_face_t* face, cairo_font_face_t* letterQuality, double pixelsPerPoint, bool keepText);
  ~PageDrawer();
  PageDrawer(const PageDrawer&) = delete;
  PageDrawer& operator=(const PageDrawer&) = delete;

  // Draws the text and bit images of `page` onto blank paper of
  // `layout`'s size behind `cr`.
  void Draw(cairo_t* cr, const Page& page, const PaperLayout& layout);

  // Where the character cells are, in points: a cell's height and where a
  // line's glyphs stand below its top.
  static constexpr double kCellHeight = kLineHeight * 72.0 / kYUnitsPerInch;
  static constexpr double kBoldShift = 0.8;                      // points to the right
  static constexpr double kStrikeShift = 72.0 / kYUnitsPerInch;  // one paper step down

 private:
  // A typeface and the glyph of every byte in it.
  struct Face {
    cairo_font_face_t* face = nullptr;
    std::array<unsigned long, 256> glyphOf{};
    std::array<bool, 256> has{};  // the face has the byte's character
    double unitAdvance = 0.6;     // a glyph's advance at size 1
  };
  struct Font {
    int advance = 0;
    bool italic = false;
    std::size_t face = 0;
    cairo_scaled_font_t* scaled = nullptr;
  };
  // The glyphs of one font and one way of striking, for a whole page.
  struct Group {
    std::vector<cairo_glyph_t> glyphs;
    std::string utf8;
    std::vector<cairo_text_cluster_t> clusters;
  };

  Face GlyphsOf(cairo_font_face_t* face);
  void MeasureCell();
  std::size_t FontIndex(int advance, bool italic, std::size_t face);
  void Collect(const TextRun& run, const PaperLayout& layout);
  void DrawImages(cairo_t* cr, const Page& page, const PaperLayout& layout);
  void Show(cairo_t* cr, Group& group, std::size_t font, bool bold, bool doubleStrike);

  std::vector<Face> faces_;  // draft, then NLQ when it has a face of its own
  cairo_matrix_t deviceMatrix_;
  cairo_font_options_t* options_;
  bool keepText_;

  std::array<std::string, 256> utf8Of_;
  std::array<bool, 256> inked_{};
  double verticalScale_ = 10;
  double baseline_ = 9;  // below the top of a cell

  std::vector<Font> fonts_;
  std::vector<Group> groups_;  // four for each font: plain, bold, double strike, both
  std::vector<std::array<double, 4>> underlines_;
};

}  // namespace preview
