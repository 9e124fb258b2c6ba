#pragma once
// A PDF document drawn page by page with cairo into memory, for a job that
// is handed on whole (written to a file at once, or sent to a print queue).
#include <cairo.h>

#include <string>

#include "render/pdf_stream.h"

namespace render {

class PdfBytes {
 public:
  // `creator` goes into the document's metadata.
  explicit PdfBytes(const std::string& creator);
  PdfBytes(const PdfBytes&) = delete;
  PdfBytes& operator=(const PdfBytes&) = delete;

  // A new page of `width` x `height` points; draw on the context returned
  // (in points, origin at the top left), then call EndPage.
  cairo_t* BeginPage(double width, double height);
  // The page is finished.
  void EndPage();
  // Finishes the document: its bytes, or false with `error`.
  bool Finish(std::string& bytes, std::string& error);

 private:
  std::string bytes_;  // before the stream, which writes into it
  PdfStream stream_;
};

}  // namespace render
