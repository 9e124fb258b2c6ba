#pragma once
// Continuous label stock, drawn behind the printed text: label faces on a
// carrier with tractor holes down both sides.
#include <string>

namespace preview {

struct Stock {
  double width = 0;   // a label face, points
  double height = 0;  // a label face, points
  double pitch = 0;   // from the top of one label to the next, points
  int across = 1;     // labels side by side
};

// The common dot-matrix stock by name ("3.5x15/16", ...), or WxH[,PITCH][,ACROSS]
// with sizes in inches or with "mm"; false when `text` is neither.
bool ReadStock(const std::string& text, Stock& stock);

// The names ReadStock knows, for the help text.
std::string StockNames();

}  // namespace preview
