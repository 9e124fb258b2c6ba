/*
 * Draws a page of text runs and bit images with cairo. The constructor works out the glyph of
 * every byte in each face and the scale that makes a glyph fill its cell. Draw then has Collect
 * sort the glyphs of all runs into groups, one for each font and way of striking, shows each group
 * in one go, and adds underlines and image dots. Fonts are made on first use and kept for later
 * pages, while groups and underlines are emptied before Draw returns.
 */
#include "preview/page_drawer.h"

#include <algorithm>
#include <cmath>

#include "host/cp437.h"
#include "render/paper_surface.h"

namespace preview {

namespace {

// One x unit is 0.2 points and one y unit a third of a point, so a pica character of 36 units is
// 7.2 points wide.
constexpr double kPointsPerXUnit = 72.0 / kXUnitsPerInch;
constexpr double kPointsPerYUnit = 72.0 / kYUnitsPerInch;
constexpr double kInk = 0.22;        // a worn ribbon's grey
constexpr double kStrikeInk = 0.05;  // struck twice, nearly black
constexpr double kItalicSlant = -0.2;
constexpr double kUnderlineDrop = 1.3;  // below the baseline, points
constexpr double kUnderlineWidth = 0.6;

// Three bytes are the most it writes, enough up to U+FFFF. The box line U+2502 becomes e2 94 82.
std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xc0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    s += static_cast<char>(0xe0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (c & 0x3f));
  }
  return s;
}

}  // namespace

PageDrawer::PageDrawer(cairo_font_face_t* face, cairo_font_face_t* letterQuality, double pixelsPerPoint, bool keepText)
    : options_(cairo_font_options_create()), keepText_(keepText) {
  cairo_matrix_init_scale(&deviceMatrix_, pixelsPerPoint, pixelsPerPoint);
  // Glyphs keep their exact outlines and advances, so that they fill the cells.
  cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
  // These tables and `options_` must be ready before GlyphsOf runs, which reads them all;
  // MeasureCell in turn needs the first face.
  for (int b = 0; b < 256; ++b) {
    const char32_t c = host::Cp437ToUnicode(static_cast<std::uint8_t>(b));
    utf8Of_[b] = Utf8Of(c);
    inked_[b] = c != U' ' && c != U'\u00A0';
  }
  faces_.push_back(GlyphsOf(face));
  // A second entry exists only for a different face, and Collect tells from the size of `faces_`
  // whether NLQ text has one.
  if (letterQuality != nullptr && letterQuality != face) faces_.push_back(GlyphsOf(letterQuality));
  MeasureCell();
}

PageDrawer::~PageDrawer() {
  for (Font& font : fonts_) cairo_scaled_font_destroy(font.scaled);
  cairo_font_options_destroy(options_);
  // Gives back the references that GlyphsOf took, so the caller's own stay untouched.
  for (Face& face : faces_) cairo_font_face_destroy(face.face);
}

// The glyph of every byte in `face`, and the advance of its glyphs.
PageDrawer::Face PageDrawer::GlyphsOf(cairo_font_face_t* face) {
  Face glyphs;
  glyphs.face = cairo_font_face_reference(face);
  cairo_matrix_t unit;
  cairo_matrix_init_identity(&unit);
  cairo_scaled_font_t* measure = cairo_scaled_font_create(face, &unit, &unit, options_);
  for (int b = 0; b < 256; ++b) {
    cairo_glyph_t* found = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(measure, 0, 0, utf8Of_[b].data(), static_cast<int>(utf8Of_[b].size()), &found,
                                         &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count > 0) {
      glyphs.glyphOf[b] = found[0].index;
      // Glyph 0 is the font's sign for a missing character. Blanks count as present all the same,
      // since nothing of them is seen.
      glyphs.has[b] = found[0].index != 0 || !inked_[b];
    }
    cairo_glyph_free(found);
  }
  cairo_text_extents_t letter;
  cairo_glyph_t m = {glyphs.glyphOf['M'], 0, 0};
  cairo_scaled_font_glyph_extents(measure, &m, 1, &letter);
  // Otherwise the default of 0.6 stays, so that FontIndex does not divide by zero.
  if (letter.x_advance > 0) glyphs.unitAdvance = letter.x_advance;
  cairo_scaled_font_destroy(measure);
  return glyphs;
}

// The scale at which a box-drawing line of the draft face spans a cell
// from top to bottom, so that boxes join as on paper; NLQ text takes it too.
void PageDrawer::MeasureCell() {
  cairo_matrix_t unit;
  cairo_matrix_init_identity(&unit);
  cairo_scaled_font_t* measure = cairo_scaled_font_create(faces_[0].face, &unit, &unit, options_);
  cairo_text_extents_t box;
  cairo_glyph_t vertical = {faces_[0].glyphOf[0xb3], 0, 0};  // │
  cairo_scaled_font_glyph_extents(measure, &vertical, 1, &box);
  if (box.height > 0) {
    verticalScale_ = kCellHeight / box.height;
    baseline_ = -box.y_bearing * verticalScale_;
  }
  cairo_scaled_font_destroy(measure);
}

// Hands out an index, not a reference, because adding a font may move the whole vector.
std::size_t PageDrawer::FontIndex(int advance, bool italic, std::size_t face) {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i].advance == advance && fonts_[i].italic == italic && fonts_[i].face == face) return i;
  }
  // Only the width follows the advance: with a unit advance of 0.6, 36 units give 7.2 / 0.6 = 12
  // and 72 units give 24, at the same height.
  const double horizontalScale = advance * kPointsPerXUnit / faces_[face].unitAdvance;
  cairo_matrix_t matrix;
  // y grows downwards in cairo, so the negative slant leans the tops of the letters to the right.
  cairo_matrix_init(&matrix, horizontalScale, 0, italic ? kItalicSlant * verticalScale_ : 0, verticalScale_, 0, 0);
  fonts_.push_back(
      Font{advance, italic, face, cairo_scaled_font_create(faces_[face].face, &matrix, &deviceMatrix_, options_)});
  // Keeps four groups for each font; Collect and Draw both count on group = font * 4 + way.
  groups_.resize(fonts_.size() * 4);
  return fonts_.size() - 1;
}

void PageDrawer::Collect(const TextRun& run, const PaperLayout& layout) {
  const std::string& text = run.text;
  std::size_t first = 0, last = text.size();
  const bool underlined = (run.modes & kUnderline) != 0;
  if (!underlined) {
    while (first < last && !inked_[static_cast<std::uint8_t>(text[first])]) ++first;
    while (last > first && !inked_[static_cast<std::uint8_t>(text[last - 1])]) --last;
  }
  // Blanks at both ends were cut above unless the run is underlined, where the line has to run
  // beneath them too. Positions still count from the run's first byte, so the cut moves nothing.
  if (first == last) return;
  const double top = layout.top + run.y * kPointsPerYUnit;
  const double baseline = top + baseline_;
  const double step = run.advance * kPointsPerXUnit;
  const double start = layout.left + run.x * kPointsPerXUnit;
  if (underlined) {
    underlines_.push_back({start + step * static_cast<double>(first), baseline + kUnderlineDrop,
                           step * static_cast<double>(last - first), 0});
  }
  const bool italic = (run.modes & kItalic) != 0;
  // Bit 0 is bold and bit 1 double strike, as Draw reads them back: font 2 struck both ways is
  // group 2 * 4 + 3 = 11.
  const std::size_t way = ((run.modes & kBold) ? 1 : 0) + ((run.modes & kDoubleStrike) ? 2 : 0);
  const std::size_t draft = FontIndex(run.advance, italic, 0);
  const bool letterQuality = (run.modes & kLetterQuality) != 0 && faces_.size() > 1;
  // Both fonts are looked up before the loop takes a reference into `groups_`, which FontIndex may
  // resize.
  const std::size_t nlq = letterQuality ? FontIndex(run.advance, italic, 1) : draft;
  for (std::size_t i = first; i < last; ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    // Blanks go into the text of a PDF, so that copied words stay apart.
    if (!inked_[b] && !keepText_) continue;
    // Decided byte by byte, so one NLQ run can end up in two groups when its face lacks some
    // characters.
    const bool inNlq = letterQuality && faces_[1].has[b];
    Group& group = groups_[(inNlq ? nlq : draft) * 4 + way];
    group.glyphs.push_back(
        cairo_glyph_t{faces_[inNlq ? 1 : 0].glyphOf[b], start + step * static_cast<double>(i), baseline});
    if (keepText_) {
      group.utf8 += utf8Of_[b];
      // Ties the bytes just added to one glyph. cairo wants the clusters to cover the whole text
      // and all glyphs, so the three lists must grow together.
      group.clusters.push_back(cairo_text_cluster_t{static_cast<int>(utf8Of_[b].size()), 1});
    }
  }
}

void PageDrawer::Draw(cairo_t* cr, const Page& page, const PaperLayout& layout) {
  for (const TextRun& run : page.runs) Collect(run, layout);
  cairo_save(cr);
  // Replaces the caller's matrix. The scaled fonts were made for this one, and the two have to
  // agree.
  cairo_set_matrix(cr, &deviceMatrix_);
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    if (groups_[g].glyphs.empty()) continue;
    Show(cr, groups_[g], g / 4, (g & 1) != 0, (g & 2) != 0);
    // Without this the glyphs would appear again on the next page.
    groups_[g].glyphs.clear();
    groups_[g].utf8.clear();
    groups_[g].clusters.clear();
  }
  if (!underlines_.empty()) {
    render::SetInk(cr, kInk);
    for (const auto& line : underlines_) cairo_rectangle(cr, line[0], line[1], line[2], kUnderlineWidth);
    cairo_fill(cr);
    underlines_.clear();
  }
  DrawImages(cr, page, layout);
  cairo_restore(cr);
}

// Each struck pin a round dot, as wide as the pins stand apart.
void PageDrawer::DrawImages(cairo_t* cr, const Page& page, const PaperLayout& layout) {
  if (page.images.empty()) return;
  render::SetInk(cr, kInk);
  for (const BitImage& image : page.images) {
    const double columnStep = 72.0 / image.density;
    const double dotStep = 72.0 / image.dotsPerInch;
    // At 72 dots per inch the radius is 0.55 points for a step of 1, so neighbouring dots overlap
    // slightly and form closed lines. Finer images keep at least the dot size of 120 per inch.
    const double radius = std::max(dotStep, 72.0 / 120) * 0.55;
    const double x0 = layout.left + image.x * kPointsPerXUnit;
    // Half a step down, because the arc is drawn around the dot's centre.
    const double y0 = layout.top + image.y * kPointsPerYUnit + dotStep / 2;
    for (int c = 0; c < image.Columns(); ++c) {
      for (int d = 0; d < image.dots; ++d) {
        if (!image.Dot(c, d)) continue;
        const double x = x0 + c * columnStep + columnStep / 2, y = y0 + d * dotStep;
        // Without a new sub-path cairo would join each dot to the one before by a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
      }
    }
  }
  cairo_fill(cr);
}

// One stroke of the print head for each pass: bold adds a pass shifted
// right, double strike a darker pass shifted down.
void PageDrawer::Show(cairo_t* cr, Group& group, std::size_t font, bool bold, bool doubleStrike) {
  cairo_set_scaled_font(cr, fonts_[font].scaled);
  const double ink = doubleStrike ? kStrikeInk : kInk;
  render::SetInk(cr, ink);
  const int count = static_cast<int>(group.glyphs.size());
  if (keepText_) {
    cairo_show_text_glyphs(cr, group.utf8.data(), static_cast<int>(group.utf8.size()), group.glyphs.data(), count,
                           group.clusters.data(), static_cast<int>(group.clusters.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
  } else {
    cairo_show_glyphs(cr, group.glyphs.data(), count);
  }
  // Moves the glyphs themselves, so shifts add up from pass to pass. They are not moved back; Draw
  // clears the group afterwards.
  const auto shift = [&](double dx, double dy) {
    for (cairo_glyph_t& glyph : group.glyphs) {
      glyph.x += dx;
      glyph.y += dy;
    }
    cairo_show_glyphs(cr, group.glyphs.data(), count);
  };
  if (bold) shift(kBoldShift, 0);
  // After a bold pass this also steps back left. With both modes the passes stand at (0, 0), (0.8,
  // 0), (0, 1/3) and (0.8, 1/3) points.
  if (doubleStrike) shift(bold ? -kBoldShift : 0, kStrikeShift);
  if (bold && doubleStrike) shift(kBoldShift, 0);
}

}  // namespace preview
