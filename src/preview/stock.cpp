/*
 * Reads label stock from text: a name in the table wins, otherwise the text is split at commas,
 * its first part at "x", and each value is checked against its range.
 */
#include "preview/stock.h"

#include <array>
#include <vector>

#include "preview/options_values.h"

namespace preview {

namespace {

struct NamedStock {
  const char* name;
  Stock stock;
};

constexpr double kInch = 72;
constexpr double kMm = 72 / 25.4;

const std::array<NamedStock, 4> kNamedStock = {{
    {"3.5x15/16", {3.5 * kInch, 15.0 / 16 * kInch, kInch, 1}},
    {"3.5x15/16-2up", {3.5 * kInch, 15.0 / 16 * kInch, kInch, 2}},
    {"4x1-7/16", {4 * kInch, 23.0 / 16 * kInch, 1.5 * kInch, 1}},
    {"89x36mm", {89 * kMm, 36 * kMm, 1.5 * kInch, 1}},
}};

// Empty parts are kept: "4x1," gives "4x1" and "". Even an empty text gives one part, so parts[0]
// exists.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

bool ReadStock(const std::string& text, Stock& stock) {
  for (const NamedStock& named : kNamedStock) {
    if (text == named.name) {
      stock = named.stock;
      return true;
    }
  }
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() > 3) return false;
  const std::vector<std::string> size = Split(parts[0], 'x');
  // Filled apart from `stock`, which stays unchanged when a later value is refused.
  Stock s;
  if (size.size() != 2 || !ReadLength(size[0], kInch, 0.1, 15, s.width) ||
      !ReadLength(size[1], kInch, 0.1, 15, s.height))
    return false;
  // Without a pitch the gap is 1/16 inch: a 72-point label gets 76.5.
  s.pitch = s.height + kInch / 16;
  // The lower limit is the label's own height, in inches, so that labels cannot overlap.
  if (parts.size() > 1 && !ReadLength(parts[1], kInch, s.height / kInch, 15, s.pitch)) return false;
  if (parts.size() > 2 && !(parts[2] == "1" || parts[2] == "2" || parts[2] == "3")) return false;
  if (parts.size() > 2) s.across = parts[2][0] - '0';
  stock = s;
  return true;
}

std::string StockNames() {
  std::string names;
  for (const NamedStock& named : kNamedStock) names += (names.empty() ? "" : ", ") + std::string(named.name);
  return names;
}

}  // namespace preview
