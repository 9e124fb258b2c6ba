#pragma once
// The pages drawn as pictures: one byte a pixel (a cairo A8 surface whose
// alpha is the ink's darkness, so that blank paper is all zeros), and the
// ink drawn on them and on PDF pages alike.
#include <cairo.h>

namespace render {

// A blank page of `width` x `height` pixels for drawing a page as a
// picture; the caller destroys it.
cairo_surface_t* CreatePaper(int width, int height);

// Makes `paper` blank again.
void ClearPaper(cairo_surface_t* paper);

// The next fills and strokes in grey `grey` (0 black, 1 white), covering
// what lies below as opaque ink does, on a picture or a PDF alike.
void SetInk(cairo_t* cr, double grey);

// The grey of the pixel at (x, y) of a picture from CreatePaper: 0 black,
// 255 white.
unsigned char GreyAt(cairo_surface_t* paper, int x, int y);

// Row `y` of `paper` as grey bytes (0 black, 255 white), `width` of them.
void GreyRow(cairo_surface_t* paper, int y, unsigned char* row);

}  // namespace render
