#pragma once
// A PDF document drawn page by page with cairo into an AtomicFile: pages
// stream out as they are finished, so memory stays flat however many. The
// path "-" writes the document to standard output.
#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "render/atomic_file.h"
#include "render/pdf_stream.h"

namespace render {

class PdfDocument {
 public:
  // `creator` goes into the document's metadata.
  PdfDocument(const std::string& path, std::string creator);
  ~PdfDocument();  // discards a document not closed
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Files the document must not replace (the input, say).
  void Protect(const std::vector<host::FileIdentity>& files) { file_.Protect(files); }
  // Starts the document; false with `error` ("cannot write PATH: reason").
  bool Open(std::string& error);
  // A new page of `width` x `height` points; draw on the context returned
  // (in points, origin at the top left), then call EndPage.
  cairo_t* BeginPage(double width, double height);
  // The page is finished: it goes out to the file.
  void EndPage();
  // Finishes the document and gives it its name.
  bool Close(std::string& error);

 private:
  AtomicFile file_;
  std::string creator_;
  std::optional<PdfStream> stream_;  // from Open to Close
};

}  // namespace render
