/*
 * Finds a regular, upright monospace font through fontconfig and wraps it as a cairo font face. A
 * failure gives null and sets the error; a substitute font is still a success and only sets the
 * note.
 */
#include "preview/monospace_font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace preview {

namespace {

std::string StringOf(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return "";
  // Copied into the result, because the text belongs to the pattern and goes with it.
  return reinterpret_cast<const char*>(value);
}

}  // namespace

FontFacePtr FindMonospaceFont(std::string& note, std::string& error) {
  if (!FcInit()) {
    error = "fontconfig cannot be initialised";
    return nullptr;
  }
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFontFamily));
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>("monospace"));
  FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (match == nullptr || StringOf(match, FC_FILE).empty()) {
    if (match != nullptr) FcPatternDestroy(match);
    error = std::string("no font found for ") + kFontFamily + " (install fonts-dejavu-core)";
    return nullptr;
  }
  const std::string family = StringOf(match, FC_FAMILY);
  // Fontconfig answers with the nearest font it has, so only the family name shows a substitute.
  if (family != kFontFamily) note = std::string(kFontFamily) + " not found, drawing in " + family;
  FontFacePtr face(cairo_ft_font_face_create_for_pattern(match));
  FcPatternDestroy(match);
  // Cairo reports a failed creation through the status of the face, not through a null pointer.
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot load the font " + family;
    return nullptr;
  }
  return face;
}

}  // namespace preview
