#pragma once
// Where the drawn pages go: a PDF document, or a folder of PNG pictures.
// Both are written under temporary names and appear under their own names
// only when complete, so a failure never leaves a half-written file.
#include <cairo.h>

#include <cstdio>
#include <string>

#include "preview/page_drawer.h"

namespace preview {

class PdfOutput {
 public:
  PdfOutput(cairo_font_face_t* face, const std::string& path);
  ~PdfOutput();
  PdfOutput(const PdfOutput&) = delete;
  PdfOutput& operator=(const PdfOutput&) = delete;

  bool Open(std::string& error);
  void Add(const Page& page, const PaperLayout& layout);
  // Finishes the document and gives it its name.
  bool Close(std::string& error);

 private:
  static cairo_status_t WriteBytes(void* self, const unsigned char* data, unsigned int length);
  void Discard();

  PageDrawer drawer_;
  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  bool writeFailed_ = false;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

class PngOutput {
 public:
  PngOutput(cairo_font_face_t* face, const std::string& folder, int dpi);
  ~PngOutput();
  PngOutput(const PngOutput&) = delete;
  PngOutput& operator=(const PngOutput&) = delete;

  bool Open(std::string& error);
  bool Add(const Page& page, const PaperLayout& layout, std::string& error);
  // Moves the pictures written into the folder.
  bool Close(std::string& error);

  // The page drawn at this output's resolution, onto a surface of its own
  // (which the caller destroys): for looking at the pixels.
  cairo_surface_t* Render(const Page& page, const PaperLayout& layout);

  static std::string NameOf(int pageNumber);

 private:
  void Discard();

  PageDrawer drawer_;
  std::string folder_;
  std::string staging_;
  bool madeFolder_ = false;
  int dpi_;
  double scale_;
  int firstPage_ = 0;
  int lastPage_ = 0;
  cairo_surface_t* surface_ = nullptr;  // kept from page to page while the size stays
};

}  // namespace preview
