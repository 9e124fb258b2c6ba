/*
 * Draws label stock as a continuous web of which each page shows a piece. Labels and holes are
 * numbered from the web's start, and webTop is subtracted to place them on the page, so what one
 * page cuts off goes on at the top of the next. StockPainter keeps finished drawings and replays
 * one when the same piece comes round again.
 */
#include "preview/stock_drawer.h"

#include <cmath>

#include "preview/page_model.h"
#include "render/paper_surface.h"

namespace preview {

namespace {

constexpr double kInch = 72;
constexpr double kStrip = kInch / 2;      // the tractor strip on each side
constexpr double kEdgeGap = kInch / 16;   // between a strip and the labels
constexpr double kColumnGap = kInch / 8;  // between labels side by side
constexpr double kHolePitch = kInch / 2;  // tractor holes down the strip
constexpr double kHoleRadius = kInch * 5 / 64;
constexpr double kCorner = kInch / 16;
constexpr double kEdgeWidth = 0.6;  // a label's cut edge, points

constexpr double kCarrier = 0.88;  // the backing paper's grey
constexpr double kHole = 0.35;     // the table seen through a hole
constexpr double kEdge = 0.62;     // a label's cut edge
constexpr double kPerforation = 0.45;

// One 252-point label across gives 2 * (36 + 4.5) + 252 = 333 points; two give 594, with one
// 9-point gap.
double CarrierWidth(const Stock& stock) {
  return 2 * (kStrip + kEdgeGap) + stock.across * stock.width + (stock.across - 1) * kColumnGap;
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double corner) {
  // Starts a fresh subpath, since cairo_arc would otherwise draw a line from the current point;
  // the straight sides come from that same joining between the arcs.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - corner, y + corner, corner, -M_PI / 2, 0);
  cairo_arc(cr, x + width - corner, y + height - corner, corner, 0, M_PI / 2);
  cairo_arc(cr, x + corner, y + height - corner, corner, M_PI / 2, M_PI);
  cairo_arc(cr, x + corner, y + corner, corner, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void DrawHoles(cairo_t* cr, double width, double height, double webTop) {
  // May start one hole too early but misses none: at webTop 792 it gives 21, whose centre is at
  // -18, and the next hole is at 18.
  const double first = std::floor((webTop - kHoleRadius) / kHolePitch);
  for (double k = first; (k + 0.5) * kHolePitch - webTop - kHoleRadius < height; ++k) {
    const double y = (k + 0.5) * kHolePitch - webTop;
    for (const double x : {kStrip / 2, width - kStrip / 2}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, kHoleRadius, 0, 2 * M_PI);
    }
  }
  render::SetInk(cr, kHole);
  cairo_fill(cr);
}

// Fills only, no strokes: a PDF page that shows the stock is cheaper so.
// Each face is its cut edge, then the face a little inside it.
void DrawLabels(cairo_t* cr, const Stock& stock, double height, double webTop) {
  // The first label may begin above the page: with webTop 792 and pitch 100 it is number 7, at y
  // -92.
  const double first = std::floor(webTop / stock.pitch);
  for (const double inset : {0.0, kEdgeWidth}) {
    for (double k = first; k * stock.pitch - webTop < height; ++k) {
      const double y = k * stock.pitch - webTop;
      for (int column = 0; column < stock.across; ++column) {
        // The corner shrinks with the inset, which keeps the cut edge equally wide around the
        // bends.
        RoundedRectangle(cr, kStrip + kEdgeGap + column * (stock.width + kColumnGap) + inset, y + inset,
                         stock.width - 2 * inset, stock.height - 2 * inset, kCorner - inset);
      }
    }
    render::SetInk(cr, inset == 0 ? kEdge : 1);
    cairo_fill(cr);
  }
}

// The strips tear off along a line of short cuts; so do the forms.
void DrawPerforations(cairo_t* cr, double width, double height) {
  constexpr double kCut = 2.5, kStep = 4.5, kThickness = 0.5;
  for (const double x : {kStrip, width - kStrip}) {
    for (double y = 0; y < height; y += kStep) cairo_rectangle(cr, x - kThickness / 2, y, kThickness, kCut);
  }
  // The lower line is raised by its own thickness to stay on the page.
  for (const double y : {0.0, height - kThickness}) {
    for (double x = 0; x < width; x += kStep) cairo_rectangle(cr, x, y, kCut, kThickness);
  }
  render::SetInk(cr, kPerforation);
  cairo_fill(cr);
}

}  // namespace

PaperLayout StockLayout(const Stock& stock, int pageLength) {
  PaperLayout layout;
  layout.width = CarrierWidth(stock);
  layout.height = pageLength * 72.0 / kYUnitsPerInch;
  layout.left = kStrip + kEdgeGap;
  return layout;
}

void DrawStock(cairo_t* cr, const Stock& stock, double height, double webTop) {
  const double width = CarrierWidth(stock);
  cairo_save(cr);
  render::SetInk(cr, kCarrier);
  // The carrier covers the whole page and so must come first; holes, labels and cuts are painted
  // over it.
  cairo_paint(cr);
  DrawHoles(cr, width, height, webTop);
  DrawLabels(cr, stock, height, webTop);
  DrawPerforations(cr, width, height);
  cairo_restore(cr);
}

StockPainter::~StockPainter() {
  for (const Drawing& drawing : drawings_) cairo_surface_destroy(drawing.recording);
}

void StockPainter::Draw(cairo_t* cr, const Stock& stock, double height, double webTop) {
  // webTop affects the drawing only through these two remainders. With 792-point pages and a
  // 72-point pitch both are 0 on every page, so one drawing serves them all. The stock is not
  // compared, so a painter must be given the same one throughout.
  const double labelPhase = std::fmod(webTop, stock.pitch), holePhase = std::fmod(webTop, kHolePitch);
  const auto same = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  cairo_surface_t* recording = nullptr;
  for (const Drawing& drawing : drawings_) {
    if (same(drawing.height, height) && same(drawing.labelPhase, labelPhase) && same(drawing.holePhase, holePhase))
      recording = drawing.recording;
  }
  if (recording == nullptr) {
    // Once the list is full, a new piece is drawn directly and not kept, which bounds what a long
    // document holds.
    if (drawings_.size() >= kMaxDrawings) return DrawStock(cr, stock, height, webTop);
    const cairo_rectangle_t extents{0, 0, CarrierWidth(stock), height};
    recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents);
    cairo_t* record = cairo_create(recording);
    DrawStock(record, stock, height, webTop);
    // The surface outlives its context and now belongs to drawings_, to be released by the
    // destructor.
    cairo_destroy(record);
    drawings_.push_back({height, labelPhase, holePhase, recording});
  }
  cairo_save(cr);
  cairo_set_source_surface(cr, recording, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace preview
