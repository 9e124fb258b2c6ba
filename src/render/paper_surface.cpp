#include "render/paper_surface.h"

#include <cstdint>

namespace render {

cairo_surface_t* CreatePaper(int width, int height) {
  cairo_surface_t* paper = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  ClearPaper(paper);
  return paper;
}

void ClearPaper(cairo_surface_t* paper) {
  cairo_t* cr = cairo_create(paper);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void SetInk(cairo_t* cr, double grey) { cairo_set_source_rgb(cr, grey, grey, grey); }

unsigned char GreyAt(cairo_surface_t* paper, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(paper) + y * cairo_image_surface_get_stride(paper);
  return static_cast<unsigned char>((reinterpret_cast<const std::uint32_t*>(row)[x] >> 8) & 0xff);
}

}  // namespace render
