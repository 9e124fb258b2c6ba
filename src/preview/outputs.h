#pragma once
// Where the drawn pages go: a PDF document, or a folder of PNG pictures.
// Both appear under their own names only when complete, so a failure never
// leaves a half-written file.
#include <cairo.h>

#include <string>

#include "preview/page_drawer.h"
#include "render/pdf_document.h"
#include "render/png_pages.h"

namespace preview {

class PdfOutput {
 public:
  PdfOutput(cairo_font_face_t* face, const std::string& path);

  bool Open(std::string& error);
  void Add(const Page& page, const PaperLayout& layout);
  // Finishes the document and gives it its name.
  bool Close(std::string& error);

 private:
  PageDrawer drawer_;
  render::PdfDocument document_;
};

class PngOutput {
 public:
  PngOutput(cairo_font_face_t* face, const std::string& folder, int dpi);

  bool Open(std::string& error);
  bool Add(const Page& page, const PaperLayout& layout, std::string& error);
  // Moves the pictures written into the folder.
  bool Close(std::string& error);

  // The page drawn at this output's resolution, onto a surface of its own
  // (which the caller destroys): for looking at the pixels.
  cairo_surface_t* Render(const Page& page, const PaperLayout& layout);

  static std::string NameOf(int pageNumber);

 private:
  PageDrawer drawer_;
  render::PngPages pages_;
  int dpi_;
};

}  // namespace preview
