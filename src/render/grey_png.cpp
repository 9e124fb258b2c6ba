#include "render/grey_png.h"

#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace render {

namespace {

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::FILE* file = nullptr;
  ~PngWriter() {
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (file != nullptr) std::fclose(file);
  }
};

// One row of the surface as grey bytes: the green of each pixel.
void GreyRow(const unsigned char* pixels, int width, unsigned char* row) {
  const auto* words = reinterpret_cast<const std::uint32_t*>(pixels);
  for (int x = 0; x < width; ++x) row[x] = static_cast<unsigned char>((words[x] >> 8) & 0xff);
}

}  // namespace

bool WriteGreyPng(cairo_surface_t* page, const std::string& path, int dpi, std::string& error) {
  cairo_surface_flush(page);
  const int width = cairo_image_surface_get_width(page);
  const int height = cairo_image_surface_get_height(page);
  const int stride = cairo_image_surface_get_stride(page);
  const unsigned char* pixels = cairo_image_surface_get_data(page);
  std::vector<unsigned char> row(static_cast<std::size_t>(width));
  PngWriter w;
  w.file = std::fopen(path.c_str(), "wb");
  if (w.file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  w.info = w.png != nullptr ? png_create_info_struct(w.png) : nullptr;
  if (w.info == nullptr) {
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(w.png))) {
    error = "write failed";
    return false;
  }
  png_init_io(w.png, w.file);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const auto perMetre = static_cast<png_uint_32>(std::lround(dpi / 0.0254));
  png_set_pHYs(w.png, w.info, perMetre, perMetre, PNG_RESOLUTION_METER);
  png_set_compression_level(w.png, 1);
  png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(w.png, w.info);
  for (int y = 0; y < height; ++y) {
    GreyRow(pixels + static_cast<std::ptrdiff_t>(y) * stride, width, row.data());
    png_write_row(w.png, row.data());
  }
  png_write_end(w.png, w.info);
  const bool closed = std::fclose(w.file) == 0;
  w.file = nullptr;
  if (!closed) error = std::strerror(errno);
  return closed;
}

}  // namespace render
