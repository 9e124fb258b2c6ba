/*
 * Turns a family name, weight and slant into a cairo face by building a fontconfig pattern,
 * letting fontconfig choose the nearest installed font, and loading that choice. A substitute
 * family is reported through the note and is not an error. The patterns are freed by hand on each
 * path, while the face is owned by its FontFacePtr.
 */
#include "render/font_face.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace render {

namespace {

std::string StringOf(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return "";
  return reinterpret_cast<const char*>(value);
}

const FcChar8* Text(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

}  // namespace

FontFacePtr FindFont(const FontRequest& request, std::string& note, std::string& error) {
  if (!FcInit()) {
    error = "fontconfig cannot be initialised";
    return nullptr;
  }
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, Text(request.family));
  // Families are tried in the order added, so the generic one counts only after the wanted one.
  if (!request.generic.empty()) FcPatternAddString(wanted, FC_FAMILY, Text(request.generic));
  FcPatternAddInteger(wanted, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Both substitutions must come before the match: the first applies the user's configuration, the
  // second fills in whatever the pattern still leaves open.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  // A match without a file name is treated as no match.
  if (match == nullptr || StringOf(match, FC_FILE).empty()) {
    if (match != nullptr) FcPatternDestroy(match);
    error = "no font found for " + request.family;
    if (!request.package.empty()) error += " (install " + request.package + ")";
    return nullptr;
  }
  const std::string family = StringOf(match, FC_FAMILY);
  // An exact match leaves the caller's note as it was.
  if (family != request.family) note = request.family + " not found, drawing in " + family;
  FontFacePtr face(cairo_ft_font_face_create_for_pattern(match));
  FcPatternDestroy(match);
  // cairo reports failure through a face in an error state, not a null pointer, so the status has
  // to be asked for.
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot load the font " + family;
    return nullptr;
  }
  return face;
}

FontFacePtr FindMonospaceFont(std::string& note, std::string& error) {
  return FindFont(FontRequest{kMonospaceFamily, "monospace", "fonts-dejavu-core"}, note, error);
}

}  // namespace render
