#pragma once
// A PDF document drawn page by page with cairo, its bytes handed to a sink
// as cairo makes them: the one surface behind a PDF file and a PDF in memory.
#include <cairo.h>

#include <functional>
#include <string>

namespace render {

class PdfStream {
 public:
  // Takes the next bytes of the document; false when they could not be kept.
  using Sink = std::function<bool(const unsigned char* data, unsigned int length)>;

  // `creator` goes into the document's metadata.
  PdfStream(const std::string& creator, Sink sink);
  ~PdfStream();
  PdfStream(const PdfStream&) = delete;
  PdfStream& operator=(const PdfStream&) = delete;

  // A new page of `width` x `height` points; draw on the context returned
  // (in points, origin at the top left), then call EndPage.
  cairo_t* BeginPage(double width, double height);
  // The page is finished: its bytes go to the sink.
  void EndPage();
  // Finishes the document; how cairo ended it (a refused byte is
  // CAIRO_STATUS_WRITE_ERROR).
  cairo_status_t Finish();

 private:
  static cairo_status_t Write(void* self, const unsigned char* data, unsigned int length);
  void Release();

  Sink sink_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace render
