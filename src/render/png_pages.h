#pragma once
// Pages drawn as grey PNG pictures into a folder (NAME.png each), through
// a StagingFolder: the pictures appear only when all are written. A page
// is drawn on one byte a pixel (paper_surface.h), so that even a page at
// 1200 dpi fits in memory.
#include <cairo.h>

#include <string>
#include <vector>

#include "render/staging_folder.h"

namespace render {

class PngPages {
 public:
  // `program` names the hidden staging folder; `dpi` the resolution.
  PngPages(const std::string& folder, std::string program, int dpi);
  ~PngPages();  // discards the pictures when not closed
  PngPages(const PngPages&) = delete;
  PngPages& operator=(const PngPages&) = delete;

  // Files the pictures must not replace (the input, say).
  void Protect(const std::vector<host::FileIdentity>& files) { staging_.Protect(files); }
  // Makes the folder when it is missing; false with `error`.
  bool Open(std::string& error);
  // A blank page of `width` x `height` points as a picture at this
  // resolution; draw on the context returned (in points), then EndPage.
  cairo_t* BeginPage(double width, double height);
  // Writes the page as `name` (page-0001.png, say); false with `error`
  // ("cannot write FOLDER/NAME: reason").
  bool EndPage(const std::string& name, std::string& error);
  // Moves the pictures into the folder.
  bool Close(std::string& error);

  // The picture of the page begun last, until the next BeginPage.
  cairo_surface_t* surface() const { return surface_; }
  // Pixels to a point at this resolution.
  double pixelsPerPoint() const { return dpi_ / 72.0; }
  // The size in pixels of a page `points` long at `dpi`.
  static int PixelsOf(double points, int dpi);

 private:
  StagingFolder staging_;
  int dpi_;
  cairo_surface_t* surface_ = nullptr;  // kept from page to page while the size stays
  cairo_t* cr_ = nullptr;
};

}  // namespace render
