/*
 * Collects a PDF in a string by giving PdfStream a sink that appends each piece.
 */
#include "render/pdf_bytes.h"

#include <utility>

namespace render {

PdfBytes::PdfBytes(const std::string& creator)
    : stream_(creator, [this](const unsigned char* data, unsigned int length) {
        bytes_.append(reinterpret_cast<const char*>(data), length);
        return true;
      }) {}

cairo_t* PdfBytes::BeginPage(double width, double height) { return stream_.BeginPage(width, height); }

void PdfBytes::EndPage() { stream_.EndPage(); }

bool PdfBytes::Finish(std::string& bytes, std::string& error) {
  // cairo writes the end of the document while finishing, so the string is complete only after
  // this call.
  const cairo_status_t status = stream_.Finish();
  if (status != CAIRO_STATUS_SUCCESS) {
    error = std::string("cannot make the PDF: ") + cairo_status_to_string(status);
    return false;
  }
  // The buffer is moved out, so Finish serves once.
  bytes = std::move(bytes_);
  return true;
}

}  // namespace render
