#include "preview/outputs.h"

#include <cairo-pdf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "preview/png_file.h"

namespace preview {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Files get the permissions the user's umask gives new files.
void UsualPermissions(int fd) {
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
}

}  // namespace

PdfOutput::PdfOutput(cairo_font_face_t* face, const std::string& path) : drawer_(face, 1.0, true), path_(path) {}

PdfOutput::~PdfOutput() { Discard(); }

bool PdfOutput::Open(std::string& error) {
  std::string name = path_ + ".XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  const int fd = mkstemp(buffer.data());
  if (fd < 0) {
    error = "cannot write " + path_ + ": " + Reason(errno);
    return false;
  }
  temporary_ = buffer.data();
  UsualPermissions(fd);
  file_ = fdopen(fd, "wb");
  const PaperLayout letter = LayoutFor(Paper::kLetter, 0);
  surface_ = cairo_pdf_surface_create_for_stream(&PdfOutput::WriteBytes, this, letter.width, letter.height);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "pronset4-preview");
  cr_ = cairo_create(surface_);
  return true;
}

cairo_status_t PdfOutput::WriteBytes(void* self, const unsigned char* data, unsigned int length) {
  auto* output = static_cast<PdfOutput*>(self);
  if (std::fwrite(data, 1, length, output->file_) != length) {
    output->writeFailed_ = true;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

void PdfOutput::Add(const Page& page, const PaperLayout& layout) {
  cairo_pdf_surface_set_size(surface_, layout.width, layout.height);
  drawer_.Draw(cr_, page, layout);
  cairo_show_page(cr_);
}

bool PdfOutput::Close(std::string& error) {
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(surface_);
  const bool drawn = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  const int errorOfWrite = errno;
  const bool written = std::fflush(file_) == 0 && !writeFailed_ && fsync(fileno(file_)) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!drawn || !written || !closed || std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    error = "cannot write " + path_ + ": " + Reason(writeFailed_ ? errorOfWrite : errno);
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void PdfOutput::Discard() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) {
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  if (file_ != nullptr) std::fclose(file_);
  cr_ = nullptr;
  surface_ = nullptr;
  file_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
}

PngOutput::PngOutput(cairo_font_face_t* face, const std::string& folder, int dpi)
    : drawer_(face, dpi / 72.0, false), folder_(folder), dpi_(dpi), scale_(dpi / 72.0) {}

PngOutput::~PngOutput() { Discard(); }

std::string PngOutput::NameOf(int pageNumber) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%04d.png", pageNumber);
  return name;
}

bool PngOutput::Open(std::string& error) {
  if (mkdir(folder_.c_str(), 0777) == 0) {
    madeFolder_ = true;
  } else if (errno != EEXIST) {
    error = "cannot write " + folder_ + ": " + Reason(errno);
    return false;
  }
  std::string name = folder_ + "/.pronset4-preview-XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    error = "cannot write " + folder_ + ": " + Reason(errno);
    return false;
  }
  staging_ = buffer.data();
  return true;
}

cairo_surface_t* PngOutput::Render(const Page& page, const PaperLayout& layout) {
  const int width = static_cast<int>(std::lround(layout.width * scale_));
  const int height = static_cast<int>(std::lround(layout.height * scale_));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  drawer_.Draw(cr, page, layout);
  cairo_destroy(cr);
  return surface;
}

bool PngOutput::Add(const Page& page, const PaperLayout& layout, std::string& error) {
  const int width = static_cast<int>(std::lround(layout.width * scale_));
  const int height = static_cast<int>(std::lround(layout.height * scale_));
  if (surface_ == nullptr || cairo_image_surface_get_width(surface_) != width ||
      cairo_image_surface_get_height(surface_) != height) {
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  }
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  drawer_.Draw(cr, page, layout);
  cairo_destroy(cr);
  const std::string path = staging_ + "/" + NameOf(page.number);
  std::string reason;
  if (!WriteGreyPng(surface_, path, dpi_, reason)) {
    error = "cannot write " + folder_ + "/" + NameOf(page.number) + ": " + reason;
    return false;
  }
  if (firstPage_ == 0) firstPage_ = page.number;
  lastPage_ = page.number;
  return true;
}

bool PngOutput::Close(std::string& error) {
  for (int n = firstPage_; n > 0 && n <= lastPage_; ++n) {
    const std::string from = staging_ + "/" + NameOf(n);
    const std::string to = folder_ + "/" + NameOf(n);
    if (std::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
      error = "cannot write " + to + ": " + Reason(errno);
      return false;
    }
  }
  firstPage_ = lastPage_ = 0;
  madeFolder_ = false;
  Discard();
  return true;
}

void PngOutput::Discard() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  surface_ = nullptr;
  if (staging_.empty()) return;
  for (int n = firstPage_; n > 0 && n <= lastPage_; ++n) std::remove((staging_ + "/" + NameOf(n)).c_str());
  rmdir(staging_.c_str());
  staging_.clear();
  if (madeFolder_) rmdir(folder_.c_str());  // made for pictures that never came
}

}  // namespace preview
