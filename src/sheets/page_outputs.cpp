#include "sheets/page_outputs.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>

#include "host/output_target.h"
#include "sheets/options.h"

namespace sheets {

namespace {

bool Allowed(const std::string& path, std::string& error) {
  const host::TargetRefusal refusal = host::CheckOutputTarget(path);
  if (refusal == host::TargetRefusal::None) return true;
  error = "will not write " + path + ": " + std::string(host::RefusalReason(refusal));
  return false;
}

// Threads that compress pictures, most of a picture's cost; each holds a
// page in memory (8.7 MB for A4 at 150 dpi).
int PictureWorkers() {
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(processors - 1, 1, 3);
}

}  // namespace

PageOutputs::PageOutputs(std::string pdf, std::string pngFolder, int dpi)
    : pdfPath_(std::move(pdf)), pngFolder_(std::move(pngFolder)), dpi_(dpi) {}

PageOutputs::~PageOutputs() { Discard(); }

void PageOutputs::Discard() {
  if (streamCr_ != nullptr) cairo_destroy(streamCr_);
  if (streamSurface_ != nullptr) cairo_surface_destroy(streamSurface_);
  streamCr_ = nullptr;
  streamSurface_ = nullptr;
  pdf_.reset();
  png_.reset();
}

std::string PageOutputs::PictureName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%04d.png", number);
  return name;
}

cairo_status_t PageOutputs::WriteToStandardOutput(void*, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, stdout) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool PageOutputs::Open(std::string& error) {
  if (pdfPath_ == "-") {
    streamSurface_ = cairo_pdf_surface_create_for_stream(&PageOutputs::WriteToStandardOutput, this, 612, 792);
    cairo_pdf_surface_set_metadata(streamSurface_, CAIRO_PDF_METADATA_CREATOR, kProgramName);
    streamCr_ = cairo_create(streamSurface_);
  } else if (!pdfPath_.empty()) {
    if (!Allowed(pdfPath_, error)) return false;
    pdf_ = std::make_unique<render::PdfDocument>(pdfPath_, kProgramName);
    if (!pdf_->Open(error)) return false;
  }
  if (!pngFolder_.empty()) {
    png_ = std::make_unique<render::PngPagePool>(pngFolder_, kProgramName, dpi_, PictureWorkers());
    if (!png_->Open(error)) return false;
  }
  return true;
}

bool PageOutputs::AddPage(int number, double width, double height, const std::function<void(cairo_t*)>& draw,
                          std::string& error) {
  pages_ = number;
  if (streamCr_ != nullptr) {
    cairo_pdf_surface_set_size(streamSurface_, width, height);
    draw(streamCr_);
    cairo_show_page(streamCr_);
  }
  if (pdf_) {
    draw(pdf_->BeginPage(width, height));
    pdf_->EndPage();
  }
  if (png_) {
    draw(png_->BeginPage(width, height));
    if (!png_->EndPage(PictureName(number), error)) return false;
  }
  return true;
}

bool PageOutputs::CheckPictures(std::string& error) const {
  for (int number = 1; number <= pages_; ++number) {
    if (!Allowed(pngFolder_ + "/" + PictureName(number), error)) return false;
  }
  return true;
}

bool PageOutputs::Close(std::string& error) {
  if (streamCr_ != nullptr) {
    cairo_destroy(streamCr_);
    streamCr_ = nullptr;
    cairo_surface_finish(streamSurface_);
    const cairo_status_t status = cairo_surface_status(streamSurface_);
    cairo_surface_destroy(streamSurface_);
    streamSurface_ = nullptr;
    if (status != CAIRO_STATUS_SUCCESS || std::fflush(stdout) != 0) {
      error = "cannot write the PDF to standard output";
      return false;
    }
  }
  if (png_ && !CheckPictures(error)) return false;
  if (pdf_ && !pdf_->Close(error)) return false;
  if (png_ && !png_->Close(error)) return false;
  return true;
}

}  // namespace sheets
