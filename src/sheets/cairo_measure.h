#pragma once
// Text measured with the faces the sheets are drawn in, without hinting,
// so that a width at one size is that at 1 point times the size.
#include <cairo.h>

#include <string_view>

#include "sheets/text_fit.h"

namespace sheets {

class CairoMeasure : public TextMeasure {
 public:
  CairoMeasure(cairo_font_face_t* regular, cairo_font_face_t* bold);
  ~CairoMeasure() override;
  CairoMeasure(const CairoMeasure&) = delete;
  CairoMeasure& operator=(const CairoMeasure&) = delete;

  double Width(std::string_view utf8, bool bold) override;
  FontMetrics Metrics() override { return metrics_; }

  // Font options for the text drawn, the same as those measured with.
  static cairo_font_options_t* UnhintedOptions();

 private:
  cairo_scaled_font_t* regular_;
  cairo_scaled_font_t* bold_;
  FontMetrics metrics_;
};

}  // namespace sheets
