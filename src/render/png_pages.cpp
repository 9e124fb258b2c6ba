/*
 * Draws pages one at a time on a single paper surface and writes each as a grey PNG into the
 * staging folder. Open comes first, then BeginPage and EndPage in pairs, then Close, which commits
 * the pictures.
 */
#include "render/png_pages.h"

#include <cmath>
#include <utility>

#include "render/grey_png.h"
#include "render/paper_surface.h"

namespace render {

PngPages::PngPages(const std::string& folder, std::string program, int dpi)
    : staging_(folder, std::move(program)), dpi_(dpi) {}

PngPages::~PngPages() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

// A point is 1/72 inch: 595 points at 300 dpi give 2479.17, rounded to 2479 pixels.
int PngPages::PixelsOf(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

bool PngPages::Open(std::string& error) { return staging_.Open(error); }

cairo_t* PngPages::BeginPage(double width, double height) {
  // A context still here belongs to a page begun but not ended; that page is dropped without being
  // written.
  if (cr_ != nullptr) cairo_destroy(cr_);
  const int w = PixelsOf(width, dpi_), h = PixelsOf(height, dpi_);
  if (surface_ != nullptr &&
      (cairo_image_surface_get_width(surface_) != w || cairo_image_surface_get_height(surface_) != h)) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
  if (surface_ == nullptr)
    surface_ = CreatePaper(w, h);
  else
    ClearPaper(surface_);
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, pixelsPerPoint(), pixelsPerPoint());
  return cr_;
}

bool PngPages::EndPage(const std::string& name, std::string& error) {
  cairo_destroy(cr_);
  cr_ = nullptr;
  std::string reason;
  if (!WriteGreyPng(surface_, staging_.PathOf(name), dpi_, reason)) {
    error = "cannot write " + staging_.folder() + "/" + name + ": " + reason;
    return false;
  }
  // Reached only after a successful write, so Close does not move a picture that failed.
  staging_.Keep(name);
  return true;
}

bool PngPages::Close(std::string& error) {
  if (cr_ != nullptr) cairo_destroy(cr_);
  cr_ = nullptr;
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  surface_ = nullptr;
  return staging_.Commit(error);
}

}  // namespace render
