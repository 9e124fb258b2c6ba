/*
 * Puts laid-out pages and the calibration sheet onto a cairo context, in points, with y running
 * down. DrawPage takes each label's glyphs from Prepare, shifts them to the label's place and
 * gathers them by size and face, then shows each gathered run in one call. The prepared glyphs and
 * scaled fonts live as long as the drawer, while the gathered runs are emptied for each page.
 * DrawCalibration works without these caches: it draws outlines, crosses and rulers as paths and
 * its few words through Text.
 */
#include "sheets/sheet_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "render/paper_surface.h"
#include "sheets/cairo_measure.h"

namespace sheets {

namespace {

constexpr double kOutlineWidth = 0.4;  // points
constexpr double kOutlineGrey = 0.55;
constexpr double kRulerAt = 8 * kPointsPerMm;  // the rulers' lines from the top and the left edge
// From the centre outwards, so a cross is 6 mm wide and high.
constexpr double kCrossArm = 3 * kPointsPerMm;
constexpr double kRulerNumberSize = 5;
constexpr double kNoteSize = 9;

std::string Millimetres(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", points / kPointsPerMm);
  return text;
}

// A scale of 1.002 reads "100.20", the unit --scale takes.
std::string Percent(double scale) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", scale * 100);
  return text;
}

// How long the tick at `mm` is: 1 mm, 2 mm at every fifth, 3 mm at every tenth.
double TickLength(int mm) { return (mm % 10 == 0 ? 3 : mm % 5 == 0 ? 2 : 1) * kPointsPerMm; }

}  // namespace

SheetDrawer::SheetDrawer(const FaceSet& faces) : faces_(faces), options_(CairoMeasure::UnhintedOptions()) {}

// The scaled fonts and the options belong to the drawer; the faces are borrowed and not released
// here. This ownership is why the class cannot be copied.
SheetDrawer::~SheetDrawer() {
  for (auto& [key, font] : scaledFonts_) cairo_scaled_font_destroy(font);
  cairo_font_options_destroy(options_);
}

cairo_scaled_font_t* SheetDrawer::ScaledFont(double size, Face face) {
  // A reference to the map's own slot: a new key starts as null and the font made below is stored
  // through it, so each size and face is created once.
  cairo_scaled_font_t*& font = scaledFonts_[{size, face}];
  if (font == nullptr) {
    cairo_matrix_t matrix, device;
    cairo_matrix_init_scale(&matrix, size, size);
    // With an identity device matrix the glyph positions come out in the units of `size`, whatever
    // transformation the page's context has.
    cairo_matrix_init_identity(&device);
    font = cairo_scaled_font_create(faces_.Of(face), &matrix, &device, options_);
  }
  return font;
}

const SheetDrawer::PreparedLabel& SheetDrawer::Prepare(const PlacedLabel& placed) {
  const auto known = prepared_.find(placed.label);
  // The label's address alone is not enough: the same label fitted at another size has other
  // glyphs and is prepared again over the old entry. The reference returned stays good when other
  // labels are added, as an unordered_map does not move its elements.
  if (known != prepared_.end() && known->second.size == placed.text.size) return known->second;
  PreparedLabel& prepared = prepared_[placed.label];
  prepared = PreparedLabel{placed.text.size, {}};
  for (const SetLine& line : placed.text.lines) {
    GlyphRun run;
    run.utf8 = line.utf8;
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int glyphCount = 0, clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    // An empty line or a failed conversion leaves an empty run, which is still stored below.
    // DrawPage pairs these lines with the placed ones by index, so none may be dropped.
    if (!line.utf8.empty() &&
        cairo_scaled_font_text_to_glyphs(ScaledFont(line.size, line.face), 0, 0, line.utf8.data(),
                                         static_cast<int>(line.utf8.size()), &glyphs, &glyphCount, &clusters,
                                         &clusterCount, &flags) == CAIRO_STATUS_SUCCESS) {
      run.glyphs.assign(glyphs, glyphs + glyphCount);
      run.clusters.assign(clusters, clusters + clusterCount);
    }
    // cairo allocated both arrays and they were copied above; freeing null is allowed, so this
    // also fits a line that was not converted.
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
    prepared.lines.emplace_back(std::make_pair(line.size, line.face), std::move(run));
  }
  return prepared;
}

void SheetDrawer::Outline(cairo_t* cr, const Cell& cell, double round) {
  // A radius over half the shorter side would make the corners overlap: a cell of 72 x 36 with
  // `round` 30 gets 18. The outline is only added to the path; the caller strokes it.
  const double r = std::clamp(round, 0.0, std::min(cell.width, cell.height) / 2);
  if (r <= 0) {
    cairo_rectangle(cr, cell.x, cell.y, cell.width, cell.height);
    return;
  }
  const double right = cell.x + cell.width, bottom = cell.y + cell.height;
  // Without a new sub-path cairo would join the previous outline to the first arc with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - r, cell.y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
  cairo_arc(cr, cell.x + r, bottom - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, cell.x + r, cell.y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void SheetDrawer::Text(cairo_t* cr, const std::string& utf8, double x, double y, double size, Face face) {
  cairo_set_font_face(cr, faces_.Of(face));
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, utf8.c_str());
}

void SheetDrawer::DrawPage(cairo_t* cr, const SheetTemplate& sheet, const SheetPage& page, bool outline) {
  cairo_set_font_options(cr, options_);
  if (outline) {
    render::SetInk(cr, kOutlineGrey);
    cairo_set_line_width(cr, kOutlineWidth);
    for (const PlacedLabel& placed : page.labels) Outline(cr, placed.cell, sheet.round);
    cairo_stroke(cr);
  }
  render::SetInk(cr, 0);
  // All text of one size and weight in one run: far fewer operators in the PDF.
  for (auto& [key, run] : pageRuns_) {
    run.glyphs.clear();
    run.utf8.clear();
    run.clusters.clear();
  }
  for (const PlacedLabel& placed : page.labels) {
    const PreparedLabel& prepared = Prepare(placed);
    for (std::size_t i = 0; i < prepared.lines.size(); ++i) {
      const auto& [look, line] = prepared.lines[i];
      if (line.glyphs.empty()) continue;
      const SetLine& at = placed.text.lines[i];
      GlyphRun& run = pageRuns_[look];
      // Copied by value so that the prepared glyphs keep counting from their own line's start: a
      // glyph at x 5 in a line placed at 100 goes to 105, and the next copy of the label starts
      // from 5 again.
      for (cairo_glyph_t glyph : line.glyphs) {
        glyph.x += at.x;
        glyph.y += at.baseline;
        run.glyphs.push_back(glyph);
      }
      // Text, glyphs and clusters must grow together and in the same order, as cairo requires the
      // clusters to cover both others exactly. Clusters hold counts, not positions, so they can be
      // joined unchanged.
      run.utf8 += line.utf8;
      run.clusters.insert(run.clusters.end(), line.clusters.begin(), line.clusters.end());
    }
  }
  for (const auto& [key, run] : pageRuns_) {
    if (run.glyphs.empty()) continue;
    cairo_set_font_face(cr, faces_.Of(key.second));
    cairo_set_font_size(cr, key.first);
    cairo_show_text_glyphs(cr, run.utf8.data(), static_cast<int>(run.utf8.size()), run.glyphs.data(),
                           static_cast<int>(run.glyphs.size()), run.clusters.data(),
                           static_cast<int>(run.clusters.size()), cairo_text_cluster_flags_t{});
  }
}

void SheetDrawer::Rulers(cairo_t* cr, const SheetTemplate& sheet) {
  render::SetInk(cr, 0);
  cairo_set_line_width(cr, 0.3);
  // Cut to whole millimetres: paper 612 points wide is 215.9 mm, so the last tick stands at 215.
  const int across = static_cast<int>(sheet.paperWidth / kPointsPerMm);
  const int down = static_cast<int>(sheet.paperHeight / kPointsPerMm);
  cairo_move_to(cr, 0, kRulerAt);
  cairo_line_to(cr, sheet.paperWidth, kRulerAt);
  cairo_move_to(cr, kRulerAt, 0);
  cairo_line_to(cr, kRulerAt, sheet.paperHeight);
  for (int mm = 0; mm <= across; ++mm) {
    cairo_move_to(cr, mm * kPointsPerMm, kRulerAt);
    // Ticks point towards the paper's edge; the numbers go on the other side of the line.
    cairo_rel_line_to(cr, 0, -TickLength(mm));
  }
  for (int mm = 0; mm <= down; ++mm) {
    cairo_move_to(cr, kRulerAt, mm * kPointsPerMm);
    cairo_rel_line_to(cr, -TickLength(mm), 0);
  }
  cairo_stroke(cr);
  for (int mm = 10; mm <= across; mm += 10) {
    Text(cr, std::to_string(mm), mm * kPointsPerMm + 0.8, kRulerAt + kRulerNumberSize + 1, kRulerNumberSize,
         Face::Regular);
  }
  for (int mm = 10; mm <= down; mm += 10) {
    Text(cr, std::to_string(mm), kRulerAt + 1.5, mm * kPointsPerMm - 0.8, kRulerNumberSize, Face::Regular);
  }
}

void SheetDrawer::DrawCalibration(cairo_t* cr, const SheetTemplate& sheet, const Calibration& calibration) {
  cairo_set_font_options(cr, options_);
  render::SetInk(cr, kOutlineGrey);
  cairo_set_line_width(cr, kOutlineWidth);
  for (const Cell& nominal : SheetCells(sheet)) {
    const Cell cell = calibration.Apply(nominal);
    // Outline draws round corners only, so with uneven scales the smaller one sets the radius.
    Outline(cr, cell, sheet.round * std::min(calibration.scaleX, calibration.scaleY));
    const double cx = cell.x + cell.width / 2, cy = cell.y + cell.height / 2;
    cairo_move_to(cr, cx - kCrossArm, cy);
    cairo_line_to(cr, cx + kCrossArm, cy);
    cairo_move_to(cr, cx, cy - kCrossArm);
    cairo_line_to(cr, cx, cy + kCrossArm);
  }
  cairo_stroke(cr);
  // The rulers take no calibration: they show the printer's own error, while the crosses show the
  // corrected places.
  Rulers(cr, sheet);
  const double left = kRulerAt + 6 * kPointsPerMm;
  const double top = kRulerAt + 10 * kPointsPerMm;
  Text(cr, "Calibration sheet: " + sheet.Name() + " (" + PaperLabel(sheet) + ")", left, top, kNoteSize + 2, Face::Bold);
  Text(cr,
       "Offset " + Millimetres(calibration.offsetX) + ", " + Millimetres(calibration.offsetY) + " mm   Scale " +
           Percent(calibration.scaleX) + ", " + Percent(calibration.scaleY) + " %",
       left, top + 1.6 * kNoteSize, kNoteSize, Face::Regular);
  Text(cr, "Print at 100 %, lay it on a sheet of labels against the light and measure how far the crosses", left,
       top + 3.2 * kNoteSize, kNoteSize, Face::Regular);
  Text(cr, "miss the labels' centres; then use --offset X,Y (mm, right and down) and --scale X,Y (per cent).", left,
       top + 4.4 * kNoteSize, kNoteSize, Face::Regular);
}

}  // namespace sheets
