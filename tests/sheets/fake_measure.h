#pragma once
// A measure of known widths, for the layout without any font: every
// character is half a point wide at 1 point, bold ones 0.6, italic 0.45.
#include <string_view>

#include "sheets/text_fit.h"

namespace sheets_tests {

class FakeMeasure : public sheets::TextMeasure {
 public:
  static constexpr double kAdvance = 0.5;
  static constexpr double kBoldAdvance = 0.6;
  static constexpr double kItalicAdvance = 0.45;
  double Width(std::string_view utf8, sheets::Face face) override {
    const double advance = face == sheets::Face::Bold     ? kBoldAdvance
                           : face == sheets::Face::Italic ? kItalicAdvance
                                                          : kAdvance;
    return static_cast<double>(utf8.size()) * advance;
  }
  sheets::FontMetrics Metrics() override { return {0.8, 0.2, 1.2}; }
};

}  // namespace sheets_tests
