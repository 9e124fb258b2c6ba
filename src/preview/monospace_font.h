#pragma once
// The typeface the pages are drawn in, found through fontconfig.
#include <cairo.h>

#include <memory>
#include <string>

namespace preview {

inline constexpr const char* kFontFamily = "DejaVu Sans Mono";

struct FontFaceRelease {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using FontFacePtr = std::unique_ptr<cairo_font_face_t, FontFaceRelease>;

// DejaVu Sans Mono, or the monospaced face fontconfig offers in its place
// (then `note` says which); null with `error` set when there is none.
FontFacePtr FindMonospaceFont(std::string& note, std::string& error);

}  // namespace preview
