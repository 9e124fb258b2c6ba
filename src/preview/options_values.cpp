/*
 * Reads lengths typed as decimals or fractions and converts them to points. ReadLength strips the
 * unit, ReadNumber takes a fraction apart, and ReadDecimal reads each plain number in it.
 */
#include "preview/options_values.h"

#include <charconv>
#include <cmath>

namespace preview {

namespace {

bool ReadDecimal(const std::string& text, double& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", which isfinite keeps out.
  return failure == std::errc() && stop == end && std::isfinite(value);
}

// "3.5", "15/16" or "1-7/16".
bool ReadNumber(const std::string& text, double& value) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return ReadDecimal(text, value);
  double whole = 0;
  std::string fraction = text;
  // The search starts at 1 so that a leading minus is not taken for the joining dash. "1-7/16"
  // splits into 1 and "7/16" and gives 1.4375; a negative fraction such as "-1/2" is refused
  // below.
  if (const std::size_t dash = text.find('-', 1); dash != std::string::npos && dash < slash) {
    if (!ReadDecimal(text.substr(0, dash), whole) || whole < 0) return false;
    fraction = text.substr(dash + 1);
  }
  const std::size_t at = fraction.find('/');
  double over = 0, under = 0;
  if (!ReadDecimal(fraction.substr(0, at), over) || !ReadDecimal(fraction.substr(at + 1), under) || under <= 0 ||
      over < 0)
    return false;
  value = whole + over / under;
  return true;
}

}  // namespace

bool ReadLength(const std::string& text, double unit, double low, double high, double& points) {
  std::string number = text;
  double scale = unit;
  if (text.size() > 2 && text.ends_with("mm")) {
    number = text.substr(0, text.size() - 2);
    scale = 72 / 25.4;
  } else if (text.size() > 2 && text.ends_with("in")) {
    number = text.substr(0, text.size() - 2);
    scale = 72;
  }
  double value = 0;
  if (!ReadNumber(number, value)) return false;
  // The bounds are compared in inches for every unit: "0.2in" is 0.2 here and gives 14.4 points.
  // `points` keeps its old value on failure.
  const double inches = value * scale / 72;
  if (inches < low || inches > high) return false;
  points = value * scale;
  return true;
}

}  // namespace preview
