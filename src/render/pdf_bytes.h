#pragma once
// A PDF document drawn page by page with cairo into memory, for a job that
// is handed on whole (written to a file at once, or sent to a print queue).
#include <cairo.h>

#include <string>

namespace render {

class PdfBytes {
 public:
  // `creator` goes into the document's metadata.
  explicit PdfBytes(const std::string& creator);
  ~PdfBytes();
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
  static cairo_status_t Append(void* self, const unsigned char* data, unsigned int length);
  void Release();

  std::string bytes_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace render
