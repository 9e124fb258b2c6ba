#pragma once
// Values of the command line read from their text.
#include <string>

namespace preview {

// A length: a number in `unit` points (the default unit), or followed by
// "mm" or "in"; the number may be a fraction ("15/16") or a whole number
// and a fraction ("1-7/16"). `low` and `high` bound it in inches. Gives
// points.
bool ReadLength(const std::string& text, double unit, double low, double high, double& points);

}  // namespace preview
