/*
 * Draws pages into a PDF document or into numbered PNG pictures. Both outputs follow the same
 * path: begin a page, draw the backdrop, draw the text and images over it, then end the page. Open
 * comes before the first page and Close after the last, and both report through the document or
 * page pool beneath.
 */
#include "preview/outputs.h"

#include <cstdio>

#include "preview/options.h"
#include "preview/stock_drawer.h"
#include "render/paper_surface.h"

namespace preview {

namespace {

void DrawBackdrop(cairo_t* cr, const PaperLayout& layout, const Backdrop& backdrop) {
  if (backdrop.stock != nullptr) DrawStock(cr, *backdrop.stock, layout.height, backdrop.webTop);
}

}  // namespace

// PDF pages are drawn in points, hence the scale 1.0, and keep their characters as text that can
// be searched.
PdfOutput::PdfOutput(Faces faces, const std::string& path)
    : drawer_(faces.draft, faces.letterQuality, 1.0, true), document_(path, kProgramName) {}

bool PdfOutput::Open(std::string& error) { return document_.Open(error); }

void PdfOutput::Add(const Page& page, const PaperLayout& layout, const Backdrop& backdrop) {
  cairo_t* cr = document_.BeginPage(layout.width, layout.height);
  if (backdrop.stock != nullptr) stock_.Draw(cr, *backdrop.stock, layout.height, backdrop.webTop);
  drawer_.Draw(cr, page, layout);
  document_.EndPage();
}

bool PdfOutput::Close(std::string& error) { return document_.Close(error); }

PngOutput::PngOutput(Faces faces, const std::string& folder, int dpi)
    : drawer_(faces.draft, faces.letterQuality, dpi / 72.0, false),
      pages_(folder, kProgramName, dpi, render::PngPagePool::DefaultWorkers()),
      dpi_(dpi) {}

std::string PngOutput::NameOf(int pageNumber) {
  char name[32];
  // Four digits are the least, not the most: page 7 is page-0007.png and page 10000 is
  // page-10000.png.
  std::snprintf(name, sizeof name, "page-%04d.png", pageNumber);
  return name;
}

bool PngOutput::Open(std::string& error) { return pages_.Open(error); }

cairo_surface_t* PngOutput::Render(const Page& page, const PaperLayout& layout, const Backdrop& backdrop) {
  cairo_surface_t* surface = render::CreatePaper(render::PngPagePool::PixelsOf(layout.width, dpi_),
                                                 render::PngPagePool::PixelsOf(layout.height, dpi_));
  cairo_t* cr = cairo_create(surface);
  // This scale serves the backdrop, which is laid out in points. PageDrawer::Draw sets its own
  // matrix with the same factor instead of multiplying this one.
  cairo_scale(cr, dpi_ / 72.0, dpi_ / 72.0);
  DrawBackdrop(cr, layout, backdrop);
  drawer_.Draw(cr, page, layout);
  // The surface outlives its context, because the reference from CreatePaper passes on to the
  // caller.
  cairo_destroy(cr);
  return surface;
}

bool PngOutput::Add(const Page& page, const PaperLayout& layout, std::string& error, const Backdrop& backdrop) {
  cairo_t* cr = pages_.BeginPage(layout.width, layout.height);
  DrawBackdrop(cr, layout, backdrop);
  drawer_.Draw(cr, page, layout);
  return pages_.EndPage(NameOf(page.number), error);
}

bool PngOutput::Close(std::string& error) { return pages_.Close(error); }

}  // namespace preview
