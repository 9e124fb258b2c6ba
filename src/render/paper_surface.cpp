/*
 * Hides the difference between two kinds of page: A8 pictures, which store darkness as alpha, and
 * other surfaces, which take ordinary grey paint. SetInk converts grey to darkness on the way in,
 * and GreyAt and GreyRow convert it back on the way out, so callers deal only in grey.
 */
#include "render/paper_surface.h"

#include <cstdint>

namespace render {

namespace {

bool IsPicture(cairo_surface_t* surface) {
  return cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8;
}

const unsigned char* Row(cairo_surface_t* paper, int y) {
  // Rows are a stride apart, which may exceed the width because cairo pads them.
  return cairo_image_surface_get_data(paper) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(paper);
}

}  // namespace

cairo_surface_t* CreatePaper(int width, int height) {
  // A new image surface is cleared to zero already: blank paper.
  return cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
}

void ClearPaper(cairo_surface_t* paper) {
  cairo_t* cr = cairo_create(paper);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void SetInk(cairo_t* cr, double grey) {
  if (IsPicture(cairo_get_target(cr))) {
    // SOURCE blends by the shape's cover alone, as opaque grey paint over
    // white or over earlier ink does.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Black (grey 0) gets alpha 1, stored as 255 and read back as 255 - 255 = 0; white gets alpha
    // 0 and reads back as 255.
    cairo_set_source_rgba(cr, 0, 0, 0, 1 - grey);
  } else {
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgb(cr, grey, grey, grey);
  }
}

unsigned char GreyAt(cairo_surface_t* paper, int x, int y) {
  cairo_surface_flush(paper);
  if (IsPicture(paper)) return static_cast<unsigned char>(255 - Row(paper, y)[x]);
  // An RGB24 pixel is a 32-bit word with green in bits 8 to 15. In a grey picture all three
  // channels are equal, so green will do: 0x404040 gives 0x40, or 64.
  return static_cast<unsigned char>((reinterpret_cast<const std::uint32_t*>(Row(paper, y))[x] >> 8) & 0xff);
}

// Unlike GreyAt, this does not flush: the caller must flush the surface once after drawing, before
// reading its rows.
void GreyRow(cairo_surface_t* paper, int y, unsigned char* row) {
  const int width = cairo_image_surface_get_width(paper);
  const unsigned char* pixels = Row(paper, y);
  if (IsPicture(paper)) {
    for (int x = 0; x < width; ++x) row[x] = static_cast<unsigned char>(255 - pixels[x]);
    return;
  }
  const auto* words = reinterpret_cast<const std::uint32_t*>(pixels);
  for (int x = 0; x < width; ++x) row[x] = static_cast<unsigned char>((words[x] >> 8) & 0xff);
}

}  // namespace render
