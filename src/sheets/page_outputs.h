#pragma once
// Where the drawn sheets go: a PDF file (written under a temporary name
// and named when complete), the PDF on standard output, and a folder of
// PNG pictures, each page the size of the template's paper.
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
  ~PageOutputs();
  PageOutputs(const PageOutputs&) = delete;
  PageOutputs& operator=(const PageOutputs&) = delete;

  // Checks that the outputs may be written (the suite's rule for output
  // files) and starts them; false with `error`.
  bool Open(std::string& error);
  // One page of `width` x `height` points, drawn by `draw` onto each output.
  bool AddPage(int number, double width, double height, const std::function<void(cairo_t*)>& draw, std::string& error);
  // Finishes the outputs and gives them their names.
  bool Close(std::string& error);
  // Removes whatever was begun: no output appears.
  void Discard();

  // "page-0001.png".
  static std::string PictureName(int number);

 private:
  static cairo_status_t WriteToStandardOutput(void* self, const unsigned char* data, unsigned int length);
  bool CheckPictures(std::string& error) const;

  std::string pdfPath_;
  std::string pngFolder_;
  int dpi_;
  int pages_ = 0;
  std::unique_ptr<render::PdfDocument> pdf_;
  std::unique_ptr<render::PngPagePool> png_;
  cairo_surface_t* streamSurface_ = nullptr;  // the PDF on standard output
  cairo_t* streamCr_ = nullptr;
};

}  // namespace sheets
