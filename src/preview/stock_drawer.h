#pragma once
// Continuous label stock drawn as paper: a carrier with a strip of tractor
// holes down each side, the label faces in rows at their pitch, and the
// perforation between one form and the next at the page's edges.
#include <cairo.h>

#include <vector>

#include "preview/paper.h"
#include "preview/stock.h"

namespace preview {

// The sheet for one form of `stock`, `pageLength` in 1/216 inch: as wide
// as the carrier, with the printable line starting at the first label's
// left edge and the form's top at a label's top.
PaperLayout StockLayout(const Stock& stock, int pageLength);

// Draws the stock of a page `height` points long whose top lies `webTop`
// points down the web from its start (the top of the first page), so that
// labels and holes run on across the pages.
void DrawStock(cairo_t* cr, const Stock& stock, double height, double webTop);

// DrawStock for one document: pages that show the same piece of the web
// (the same length, the labels and holes at the same place) share one
// drawing, which a PDF holds once.
class StockPainter {
 public:
  StockPainter() = default;
  ~StockPainter();
  StockPainter(const StockPainter&) = delete;
  StockPainter& operator=(const StockPainter&) = delete;

  void Draw(cairo_t* cr, const Stock& stock, double height, double webTop);

 private:
  struct Drawing {
    double height, labelPhase, holePhase;
    cairo_surface_t* recording;
  };
  std::vector<Drawing> drawings_;
  static constexpr std::size_t kMaxDrawings = 8;  // pages of other pieces are drawn each on its own
};

}  // namespace preview
