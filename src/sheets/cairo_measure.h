#pragma once
// Text measured with the faces the sheets are drawn in, without hinting,
// so that a width at one size is that at 1 point times the size.
#include <cairo.h>

#include <array>
#include <string_view>

#include "sheets/text_fit.h"

namespace sheets {

// The cairo faces of one family, by Face (regular, bold, italic); the
// holder of the faces keeps them alive.
struct FaceSet {
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;
  cairo_font_face_t* italic = nullptr;
  // The face asked for, or the regular one when that one is not held.
  cairo_font_face_t* Of(Face face) const {
    if (face == Face::Bold && bold != nullptr) return bold;
    if (face == Face::Italic && italic != nullptr) return italic;
    return regular;
  }
};

class CairoMeasure : public TextMeasure {
 public:
  explicit CairoMeasure(const FaceSet& faces);
  ~CairoMeasure() override;
  CairoMeasure(const CairoMeasure&) = delete;
  CairoMeasure& operator=(const CairoMeasure&) = delete;

  double Width(std::string_view utf8, Face face) override;
  FontMetrics Metrics() override { return metrics_; }

  // Font options for the text drawn, the same as those measured with.
  static cairo_font_options_t* UnhintedOptions();

 private:
  std::array<cairo_scaled_font_t*, 3> fonts_;  // by Face
  FontMetrics metrics_;
};

}  // namespace sheets
