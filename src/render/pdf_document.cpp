/*
 * Joins a PdfStream to an AtomicFile: the stream's sink writes each piece of the PDF to the file.
 * Open must succeed before any page call or Close, since it creates the stream they use.
 */
#include "render/pdf_document.h"

#include <utility>

namespace render {

PdfDocument::PdfDocument(const std::string& path, std::string creator) : file_(path), creator_(std::move(creator)) {}

PdfDocument::~PdfDocument() {
  // The stream goes first, because ending an unfinished document still sends bytes to the file.
  stream_.reset();
  file_.Discard();
}

bool PdfDocument::Open(std::string& error) {
  if (!file_.Open(error)) return false;
  stream_.emplace(creator_,
                  [this](const unsigned char* data, unsigned int length) { return file_.Write(data, length); });
  return true;
}

cairo_t* PdfDocument::BeginPage(double width, double height) { return stream_->BeginPage(width, height); }

void PdfDocument::EndPage() { stream_->EndPage(); }

bool PdfDocument::Close(std::string& error) {
  const cairo_status_t status = stream_->Finish();
  stream_.reset();
  // A write error is the file's, and Commit tells its cause.
  if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR) {
    // cairo's own failure would not show in the file's state, so the file is dropped here instead
    // of being committed.
    file_.Discard();
    error = "cannot write " + file_.path() + ": " + cairo_status_to_string(status);
    return false;
  }
  return file_.Commit(error);
}

}  // namespace render
