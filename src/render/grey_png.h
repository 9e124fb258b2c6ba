#pragma once
// A drawn page saved as a greyscale PNG picture, made for speed: ink on
// paper needs no colour, and light compression keeps a page to a few
// milliseconds.
#include <cairo.h>

#include <string>

namespace render {

// `page` is an RGB24 image surface painted in greys only.
bool WriteGreyPng(cairo_surface_t* page, const std::string& path, int dpi, std::string& error);

}  // namespace render
