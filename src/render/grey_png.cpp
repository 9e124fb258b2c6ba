/*
 * Encodes a page as an 8-bit greyscale PNG, one row at a time, through libpng with its own write
 * and error callbacks. PngWriter is the state they share: the callbacks reach it through libpng's
 * pointers and leave the cause of a failure there. An error jumps back into WriteRows, which
 * returns false, and WriteGreyPng then picks the message, closes the stream and removes the file.
 */
#include "render/grey_png.h"

#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "render/paper_surface.h"

namespace render {

namespace {

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::FILE* file = nullptr;
  int writeError = 0;   // errno of the failed write
  std::string message;  // libpng's own complaint otherwise
  // Frees libpng's structures on each way out. Whoever closes the stream earlier must set file to
  // null, or it would be closed twice.
  ~PngWriter() {
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (file != nullptr) std::fclose(file);
  }
};

// libpng's errors end in a jump back into WriteGreyPng, with nothing printed.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  static_cast<PngWriter*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}
// The empty handler replaces libpng's default, which prints warnings to standard error.
void OnWarning(png_structp, png_const_charp) {}

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* w = static_cast<PngWriter*>(png_get_io_ptr(png));
  if (std::fwrite(data, 1, length, w->file) != length) {
    // The cause is saved before png_error, which does not return.
    w->writeError = errno != 0 ? errno : EIO;
    png_error(png, "write failed");
  }
}

void FlushBytes(png_structp png) {
  auto* w = static_cast<PngWriter*>(png_get_io_ptr(png));
  if (std::fflush(w->file) != 0) {
    w->writeError = errno;
    png_error(png, "write failed");
  }
}

// The picture's rows into `w`; false when libpng gave up.
bool WriteRows(PngWriter& w, cairo_surface_t* page, int dpi) {
  const int width = cairo_image_surface_get_width(page);
  const int height = cairo_image_surface_get_height(page);
  // The row buffer is made before setjmp, so a jump back finds it built and the return frees it
  // normally.
  std::vector<unsigned char> row(static_cast<std::size_t>(width));
  if (setjmp(png_jmpbuf(w.png))) return false;
  png_set_write_fn(w.png, &w, WriteBytes, FlushBytes);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // PNG stores resolution in pixels per metre, and an inch is 0.0254 m: 300 dpi gives 300 / 0.0254
  // = 11811.02, stored as 11811.
  const auto perMetre = static_cast<png_uint_32>(std::lround(dpi / 0.0254));
  png_set_pHYs(w.png, w.info, perMetre, perMetre, PNG_RESOLUTION_METER);
  png_set_compression_level(w.png, 1);
  // The Up filter stores differences from the row above, so rows that repeat become zeros, which
  // even the lowest compression level packs well.
  png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(w.png, w.info);
  for (int y = 0; y < height; ++y) {
    GreyRow(page, y, row.data());
    png_write_row(w.png, row.data());
  }
  png_write_end(w.png, w.info);
  return true;
}

}  // namespace

bool WriteGreyPng(cairo_surface_t* page, const std::string& path, int dpi, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  return WriteGreyPng(page, file, path, dpi, error);
}

bool WriteGreyPng(cairo_surface_t* page, std::FILE* file, const std::string& path, int dpi, std::string& error) {
  cairo_surface_flush(page);
  PngWriter w;
  const auto fail = [&](const std::string& cause) {
    error = cause;
    if (w.file != nullptr) std::fclose(w.file);
    w.file = nullptr;
    std::remove(path.c_str());
    return false;
  };
  w.file = file;
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w, OnError, OnWarning);
  w.info = w.png != nullptr ? png_create_info_struct(w.png) : nullptr;
  // A null info covers both failures, since it stays null when the write structure could not be
  // made.
  if (w.info == nullptr) return fail(std::strerror(ENOMEM));
  // A failed write is told by its errno, as libpng's message would then say only "write failed".
  if (!WriteRows(w, page, dpi)) return fail(w.writeError != 0 ? std::strerror(w.writeError) : w.message);
  // Closing can still fail while buffered bytes go out, so its result decides success. errno is
  // saved before other calls can change it.
  const bool closed = std::fclose(w.file) == 0;
  const int closeError = errno;
  w.file = nullptr;
  if (!closed) return fail(std::strerror(closeError));
  return true;
}

}  // namespace render
