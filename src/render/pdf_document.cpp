#include "render/pdf_document.h"

#include <cairo-pdf.h>

#include <utility>

namespace render {

namespace {

constexpr double kLetterWidth = 8.5 * 72, kLetterHeight = 11 * 72;

}  // namespace

PdfDocument::PdfDocument(const std::string& path, std::string creator) : file_(path), creator_(std::move(creator)) {}

PdfDocument::~PdfDocument() {
  Release();
  file_.Discard();
}

bool PdfDocument::Open(std::string& error) {
  if (!file_.Open(error)) return false;
  surface_ = cairo_pdf_surface_create_for_stream(&PdfDocument::WriteBytes, this, kLetterWidth, kLetterHeight);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, creator_.c_str());
  cr_ = cairo_create(surface_);
  return true;
}

cairo_status_t PdfDocument::WriteBytes(void* self, const unsigned char* data, unsigned int length) {
  auto* document = static_cast<PdfDocument*>(self);
  return document->file_.Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

cairo_t* PdfDocument::BeginPage(double width, double height) {
  cairo_pdf_surface_set_size(surface_, width, height);
  return cr_;
}

void PdfDocument::EndPage() { cairo_show_page(cr_); }

bool PdfDocument::Close(std::string& error) {
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(surface_);
  const cairo_status_t status = cairo_surface_status(surface_);
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  // A write error is the file's, and Commit tells its cause.
  if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR) {
    file_.Discard();
    error = "cannot write " + file_.path() + ": " + cairo_status_to_string(status);
    return false;
  }
  return file_.Commit(error);
}

void PdfDocument::Release() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) {
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  cr_ = nullptr;
  surface_ = nullptr;
}

}  // namespace render
