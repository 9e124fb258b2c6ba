#pragma once
// Where the drawn pages go: a PDF document, or a folder of PNG pictures.
// Both appear under their own names only when complete, so a failure never
// leaves a half-written file.
#include <cairo.h>

#include <string>
#include <vector>

#include "preview/page_drawer.h"
#include "preview/stock.h"
#include "preview/stock_drawer.h"
#include "render/pdf_document.h"
#include "render/png_page_pool.h"

namespace preview {

// What lies behind the text of a page: label stock, or blank paper.
struct Backdrop {
  const Stock* stock = nullptr;
  double webTop = 0;  // points down the web to the page's top
};

// The typefaces of the pages: draft, and NLQ (null: the draft face).
struct Faces {
  cairo_font_face_t* draft = nullptr;
  cairo_font_face_t* letterQuality = nullptr;
};

class PdfOutput {
 public:
  // `path` "-": standard output.
  PdfOutput(Faces faces, const std::string& path);

  // Files it must not replace (the input).
  void Protect(const std::vector<host::FileIdentity>& files) { document_.Protect(files); }
  bool Open(std::string& error);
  void Add(const Page& page, const PaperLayout& layout, const Backdrop& backdrop = {});
  // Finishes the document and gives it its name.
  bool Close(std::string& error);

 private:
  PageDrawer drawer_;
  render::PdfDocument document_;
  StockPainter stock_;
};

class PngOutput {
 public:
  PngOutput(Faces faces, const std::string& folder, int dpi);

  // Files it must not replace (the input).
  void Protect(const std::vector<host::FileIdentity>& files) { pages_.Protect(files); }
  bool Open(std::string& error);
  // Draws the page and hands its picture to the writers; false with
  // `error` when an earlier picture could not be written.
  bool Add(const Page& page, const PaperLayout& layout, std::string& error, const Backdrop& backdrop = {});
  // Waits until every picture is written; false with `error` when one could not be.
  bool Wait(std::string& error) { return pages_.Wait(error); }
  // Moves the pictures written into the folder.
  bool Close(std::string& error);

  // The page drawn at this output's resolution, onto a surface of its own
  // (which the caller destroys): for looking at the pixels.
  cairo_surface_t* Render(const Page& page, const PaperLayout& layout, const Backdrop& backdrop = {});

  static std::string NameOf(int pageNumber);

 private:
  PageDrawer drawer_;
  render::PngPagePool pages_;
  int dpi_;
};

}  // namespace preview
