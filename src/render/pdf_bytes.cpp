#include "render/pdf_bytes.h"

#include <cairo-pdf.h>

namespace render {

namespace {

constexpr double kA4Width = 595.28, kA4Height = 841.89;

}  // namespace

PdfBytes::PdfBytes(const std::string& creator) {
  surface_ = cairo_pdf_surface_create_for_stream(&PdfBytes::Append, this, kA4Width, kA4Height);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
  cr_ = cairo_create(surface_);
}

PdfBytes::~PdfBytes() { Release(); }

cairo_status_t PdfBytes::Append(void* self, const unsigned char* data, unsigned int length) {
  static_cast<PdfBytes*>(self)->bytes_.append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_t* PdfBytes::BeginPage(double width, double height) {
  cairo_pdf_surface_set_size(surface_, width, height);
  return cr_;
}

void PdfBytes::EndPage() { cairo_show_page(cr_); }

bool PdfBytes::Finish(std::string& bytes, std::string& error) {
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(surface_);
  const cairo_status_t status = cairo_surface_status(surface_);
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  if (status != CAIRO_STATUS_SUCCESS) {
    error = std::string("cannot make the PDF: ") + cairo_status_to_string(status);
    return false;
  }
  bytes = std::move(bytes_);
  return true;
}

void PdfBytes::Release() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) {
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  cr_ = nullptr;
  surface_ = nullptr;
}

}  // namespace render
