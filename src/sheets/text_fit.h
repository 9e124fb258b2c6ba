#pragma once
// The text of one label set in one block: the largest size up to a limit
// at which every line fits the label's width and the block its height,
// centred from top to bottom, left-aligned or centred across. Lengths are
// measured through TextMeasure, so the fit is the same whatever measures.
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

// A font's vertical measures at a size of 1 point.
struct FontMetrics {
  double ascent = 0.8;   // above the baseline
  double descent = 0.2;  // below it
  double lineHeight = 1.2;
};

// The faces of one family that text is set in.
enum class Face { Regular, Bold, Italic };

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The advance of a UTF-8 line set at 1 point in a face; widths grow in
  // proportion to the size.
  virtual double Width(std::string_view utf8, Face face) = 0;
  virtual FontMetrics Metrics() = 0;
};

enum class Align { Left, Center };

struct TextStyle {
  double largestSize = 12;  // points
  Align align = Align::Left;
  Face face = Face::Regular;       // of every line but the first
  Face firstFace = Face::Regular;  // of the first line
  double firstScale = 1;           // the first line's size against the others'
};

// One line set on the label: where its baseline starts, relative to the
// label's top-left corner.
struct SetLine {
  std::string utf8;
  double x = 0;
  double baseline = 0;
  double width = 0;
  Face face = Face::Regular;
  double size = 0;  // points
};

struct SetBlock {
  double size = 0;  // points, of the lines after the first; 0 when there is no text
  std::vector<SetLine> lines;
  double top = 0;  // the block's top and bottom edge below the label's top
  double bottom = 0;
};

// Sets `lines` (UTF-8) inside a box of `width` x `height` points whose
// top-left corner is (`left`, `top`) of the label.
SetBlock SetText(const std::vector<std::string>& lines, double left, double top, double width, double height,
                 const TextStyle& style, TextMeasure& measure);

}  // namespace sheets
