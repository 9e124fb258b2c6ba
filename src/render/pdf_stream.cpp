/*
 * Draws all pages through one cairo context on one PDF surface, whose output comes back through
 * the static Write to the caller's sink. Finish ends the document and reports its status; the
 * destructor does the same for one left unfinished, without reporting. No page may be begun after
 * Finish.
 */
#include "render/pdf_stream.h"

#include <cairo-pdf.h>

#include <utility>

namespace render {

namespace {

// Every page sets its own size; the document starts at US Letter.
constexpr double kLetterWidth = 8.5 * 72, kLetterHeight = 11 * 72;

}  // namespace

PdfStream::PdfStream(const std::string& creator, Sink sink) : sink_(std::move(sink)) {
  // cairo keeps this pointer for its callbacks, so the object must stay at the same address while
  // the surface lives.
  surface_ = cairo_pdf_surface_create_for_stream(&PdfStream::Write, this, kLetterWidth, kLetterHeight);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
  cr_ = cairo_create(surface_);
}

PdfStream::~PdfStream() { Release(); }

cairo_status_t PdfStream::Write(void* self, const unsigned char* data, unsigned int length) {
  return static_cast<PdfStream*>(self)->sink_(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

cairo_t* PdfStream::BeginPage(double width, double height) {
  // The size must be set before anything is drawn on the page. The context is the same for each
  // page, so a transformation or colour left by one carries over to the next.
  cairo_pdf_surface_set_size(surface_, width, height);
  return cr_;
}

void PdfStream::EndPage() { cairo_show_page(cr_); }

cairo_status_t PdfStream::Finish() {
  cairo_destroy(cr_);
  cr_ = nullptr;
  // Finishing sends the remaining bytes to the sink, so the status is read after it and before the
  // surface is released.
  cairo_surface_finish(surface_);
  const cairo_status_t status = cairo_surface_status(surface_);
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  return status;
}

void PdfStream::Release() {
  // After Finish both pointers are null and nothing is done twice.
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) {
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  cr_ = nullptr;
  surface_ = nullptr;
}

}  // namespace render
