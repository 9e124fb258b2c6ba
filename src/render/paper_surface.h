#pragma once
// Image surfaces for pages drawn as pictures, and the ink drawn on them.
#include <cairo.h>

namespace render {

// A blank page of `width` x `height` pixels, white, for drawing a page as
// a picture; the caller destroys it.
cairo_surface_t* CreatePaper(int width, int height);

// Clears `paper` to white.
void ClearPaper(cairo_surface_t* paper);

// The next strokes in grey `grey` (0 black, 1 white) at full cover, on a
// picture or a PDF alike.
void SetInk(cairo_t* cr, double grey);

// The grey of the pixel at (x, y) of a picture from CreatePaper: 0 black,
// 255 white.
unsigned char GreyAt(cairo_surface_t* paper, int x, int y);

}  // namespace render
