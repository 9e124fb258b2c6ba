#pragma once
// Where the drawn sheets go: a PDF (a file, or standard output for "-")
// and a folder of PNG pictures, each page the size of the template's
// paper. Both appear only when complete, under the suite's rule for
// output files, and are removed when the run is stopped by a signal.
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "render/pdf_document.h"
#include "render/png_page_pool.h"

namespace sheets {

class PageOutputs {
 public:
  // `pdf`: a path, "-" for standard output, or empty; `pngFolder` empty for none.
  PageOutputs(std::string pdf, std::string pngFolder, int dpi);
  PageOutputs(const PageOutputs&) = delete;
  PageOutputs& operator=(const PageOutputs&) = delete;

  // Starts the outputs; false with `error`.
  bool Open(std::string& error);
  // One page of `width` x `height` points, drawn by `draw` onto each output.
  bool AddPage(int number, double width, double height, const std::function<void(cairo_t*)>& draw, std::string& error);
  // Finishes the outputs and gives them their names.
  bool Close(std::string& error);

  // "page-0001.png".
  static std::string PictureName(int number);

 private:
  std::string pdfPath_;
  std::string pngFolder_;
  int dpi_;
  std::unique_ptr<render::PdfDocument> pdf_;
  std::unique_ptr<render::PngPagePool> png_;
};

}  // namespace sheets
