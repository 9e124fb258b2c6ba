/*
 * Sends each page to a PDF, to numbered PNG pictures or to both, depending on which of the two
 * paths is not empty. Open creates the outputs, AddPage draws into those that exist and Close
 * finishes them, so Open must come first: without it AddPage draws nothing and still returns true.
 */
#include "sheets/page_outputs.h"

#include <cstdio>
#include <utility>

#include "sheets/options.h"

namespace sheets {

PageOutputs::PageOutputs(std::string pdf, std::string pngFolder, int dpi)
    : pdfPath_(std::move(pdf)), pngFolder_(std::move(pngFolder)), dpi_(dpi) {}

std::string PageOutputs::PictureName(int number) {
  char name[32];
  // Padding to four digits keeps names in page order up to 9999: page 7 is page-0007.png.
  std::snprintf(name, sizeof name, "page-%04d.png", number);
  return name;
}

bool PageOutputs::Open(std::string& error) {
  if (!pdfPath_.empty()) {
    pdf_ = std::make_unique<render::PdfDocument>(pdfPath_, kProgramName);
    if (!pdf_->Open(error)) return false;
  }
  if (!pngFolder_.empty()) {
    png_ = std::make_unique<render::PngPagePool>(pngFolder_, kProgramName, dpi_, render::PngPagePool::DefaultWorkers());
    if (!png_->Open(error)) return false;
  }
  return true;
}

// `draw` runs once for each open output, so it must draw the same page every time it is called.
bool PageOutputs::AddPage(int number, double width, double height, const std::function<void(cairo_t*)>& draw,
                          std::string& error) {
  if (pdf_) {
    draw(pdf_->BeginPage(width, height));
    pdf_->EndPage();
  }
  if (png_) {
    draw(png_->BeginPage(width, height));
    if (!png_->EndPage(PictureName(number), error)) return false;
  }
  return true;
}

bool PageOutputs::Close(std::string& error) {
  if (pdf_ && !pdf_->Close(error)) return false;
  if (png_ && !png_->Close(error)) return false;
  return true;
}

}  // namespace sheets
