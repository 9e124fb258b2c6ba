/*
 * Measures text through cairo fonts scaled once, in the constructor, to a large size, and divides
 * the results down to a size of 1. The object owns its three scaled fonts, which is why it cannot
 * be copied.
 */
#include "sheets/cairo_measure.h"

#include <string>

namespace sheets {

namespace {

// Measured at this size and divided, for precision.
constexpr double kMeasureSize = 1000;

cairo_scaled_font_t* ScaledFont(cairo_font_face_t* face) {
  cairo_matrix_t size, device;
  cairo_matrix_init_scale(&size, kMeasureSize, kMeasureSize);
  cairo_matrix_init_identity(&device);
  // The scaled font keeps its own copy of the options, so they are destroyed here.
  cairo_font_options_t* options = CairoMeasure::UnhintedOptions();
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &device, options);
  cairo_font_options_destroy(options);
  return font;
}

}  // namespace

// The caller owns the result and must destroy it.
cairo_font_options_t* CairoMeasure::UnhintedOptions() {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  return options;
}

CairoMeasure::CairoMeasure(const FaceSet& faces)
    : fonts_{ScaledFont(faces.regular), ScaledFont(faces.bold), ScaledFont(faces.Of(Face::Italic))} {
  // The regular face gives the line metrics for all three.
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(fonts_[0], &extents);
  metrics_.ascent = extents.ascent / kMeasureSize;
  metrics_.descent = extents.descent / kMeasureSize;
  metrics_.lineHeight = extents.height / kMeasureSize;
}

CairoMeasure::~CairoMeasure() {
  for (cairo_scaled_font_t* font : fonts_) cairo_scaled_font_destroy(font);
}

double CairoMeasure::Width(std::string_view utf8, Face face) {
  if (utf8.empty()) return 0;
  // cairo needs a terminating null, which a view need not have.
  const std::string text(utf8);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(fonts_[static_cast<std::size_t>(face)], text.c_str(), &extents);
  // An advance of 556 becomes 0.556, or 6.672 at 12 points.
  return extents.x_advance / kMeasureSize;
}

}  // namespace sheets
