/*
 * Fits lines to a box by arithmetic instead of trying sizes: SetText measures them at 1 point,
 * derives the size from the tighter limit, then places the baselines downwards. This holds only
 * while widths and line heights grow in proportion to the size.
 */
#include "sheets/text_fit.h"

#include <algorithm>

namespace sheets {

namespace {

Face FaceOfLine(const TextStyle& style, std::size_t i) { return i == 0 ? style.firstFace : style.face; }
double ScaleOfLine(const TextStyle& style, std::size_t i) { return i == 0 ? style.firstScale : 1.0; }

}  // namespace

SetBlock SetText(const std::vector<std::string>& lines, double left, double top, double width, double height,
                 const TextStyle& style, TextMeasure& measure) {
  SetBlock block;
  if (lines.empty() || width <= 0 || height <= 0) return block;
  const FontMetrics metrics = measure.Metrics();
  std::vector<double> widths;  // at 1 point of the block's size
  double widest = 0;
  double tallest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    widths.push_back(measure.Width(lines[i], FaceOfLine(style, i)) * ScaleOfLine(style, i));
    widest = std::max(widest, widths.back());
    tallest += metrics.lineHeight * ScaleOfLine(style, i);
  }
  double size = style.largestSize;
  // With a limit of 12, a box 200 x 50 and lines measuring 20 x 6, the width allows 10 and the
  // height 8.33, so 8.33 is used. The zero tests avoid a division by zero, as for lines without
  // width.
  if (widest > 0) size = std::min(size, width / widest);
  if (tallest > 0) size = std::min(size, height / tallest);
  block.size = size;
  const double blockHeight = tallest * size;
  block.top = top + (height - blockHeight) / 2;
  block.bottom = block.top + blockHeight;
  // Each line takes its line height at its own size, its baseline placed
  // in it as the font places it.
  const double baselineInLine = (metrics.lineHeight - metrics.ascent - metrics.descent) / 2 + metrics.ascent;
  double lineTop = block.top;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SetLine line;
    line.utf8 = lines[i];
    line.face = FaceOfLine(style, i);
    line.size = size * ScaleOfLine(style, i);
    line.width = widths[i] * size;
    line.x = style.align == Align::Center ? left + (width - line.width) / 2 : left;
    // With ascent 0.8, descent 0.2 and line height 1.2, baselineInLine is 0.9: at 10 points the
    // baseline lies 9 below the line's top and the next line starts at 12.
    line.baseline = lineTop + baselineInLine * line.size;
    lineTop += metrics.lineHeight * line.size;
    block.lines.push_back(std::move(line));
  }
  return block;
}

}  // namespace sheets
