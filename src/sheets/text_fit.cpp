#include "sheets/text_fit.h"

#include <algorithm>

namespace sheets {

SetBlock SetText(const std::vector<std::string>& lines, double left, double top, double width, double height,
                 const TextStyle& style, TextMeasure& measure) {
  SetBlock block;
  if (lines.empty() || width <= 0 || height <= 0) return block;
  const FontMetrics metrics = measure.Metrics();
  std::vector<double> widths;
  double widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    widths.push_back(measure.Width(lines[i], style.boldFirst && i == 0));
    widest = std::max(widest, widths.back());
  }
  const double tallest = static_cast<double>(lines.size()) * metrics.lineHeight;
  double size = style.largestSize;
  if (widest > 0) size = std::min(size, width / widest);
  if (tallest > 0) size = std::min(size, height / tallest);
  block.size = size;
  const double blockHeight = tallest * size;
  block.top = top + (height - blockHeight) / 2;
  block.bottom = block.top + blockHeight;
  const double firstBaseline =
      block.top + (metrics.lineHeight - metrics.ascent - metrics.descent) / 2 * size + metrics.ascent * size;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SetLine line;
    line.utf8 = lines[i];
    line.width = widths[i] * size;
    line.bold = style.boldFirst && i == 0;
    line.x = style.align == Align::Center ? left + (width - line.width) / 2 : left;
    line.baseline = firstBaseline + static_cast<double>(i) * metrics.lineHeight * size;
    block.lines.push_back(std::move(line));
  }
  return block;
}

}  // namespace sheets
