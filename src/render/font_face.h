#pragma once
// Typefaces found through fontconfig, as cairo font faces.
#include <cairo.h>

#include <memory>
#include <string>

namespace render {

// The face the preview draws printer text in.
inline constexpr const char* kMonospaceFamily = "DejaVu Sans Mono";

// Releases a cairo font face held by a FontFacePtr.
struct FontFaceRelease {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
// A cairo font face owned by one holder.
using FontFacePtr = std::unique_ptr<cairo_font_face_t, FontFaceRelease>;

// What to ask fontconfig for.
struct FontRequest {
  std::string family;   // "DejaVu Sans Mono"
  std::string generic;  // the kind to fall back on: "monospace", "sans-serif", "serif"
  std::string package;  // the Debian package that brings `family`, for the error
  bool bold = false;    // the bold weight rather than the regular one
  bool italic = false;  // the italic slant rather than roman
};

// The face of `request.family`, or the face fontconfig offers in its place
// (then `note` says which); null with `error` set when there is none.
FontFacePtr FindFont(const FontRequest& request, std::string& note, std::string& error);

// DejaVu Sans Mono, or the monospaced face fontconfig offers in its place.
FontFacePtr FindMonospaceFont(std::string& note, std::string& error);

}  // namespace render
