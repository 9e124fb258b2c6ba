#pragma once
// A drawn page saved as a greyscale PNG picture, made for speed: ink on
// paper needs no colour, and light compression keeps a page to a few
// milliseconds.
#include <cairo.h>

#include <cstdio>
#include <string>

namespace render {

// `page` is a picture from CreatePaper (paper_surface.h) or an RGB24 image
// surface painted in greys. On failure `error` holds the cause ("No space
// left on device", "File too large") and no file is left at `path`.
bool WriteGreyPng(cairo_surface_t* page, const std::string& path, int dpi, std::string& error);
// The same into `file`, opened for writing at `path`, which it closes.
bool WriteGreyPng(cairo_surface_t* page, std::FILE* file, const std::string& path, int dpi, std::string& error);

}  // namespace render
