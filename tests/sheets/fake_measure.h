#pragma once
// A measure of known widths, for the layout without any font: every
// character is half a point wide at 1 point, bold ones 0.6.
#include <string_view>

#include "sheets/text_fit.h"

namespace sheets_tests {

class FakeMeasure : public sheets::TextMeasure {
 public:
  static constexpr double kAdvance = 0.5;
  static constexpr double kBoldAdvance = 0.6;
  double Width(std::string_view utf8, bool bold) override {
    return static_cast<double>(utf8.size()) * (bold ? kBoldAdvance : kAdvance);
  }
  sheets::FontMetrics Metrics() override { return {0.8, 0.2, 1.2}; }
};

}  // namespace sheets_tests
