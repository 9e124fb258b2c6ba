/*
 * Turns text such as "25.4 mm" into points: the number is read first, and what follows it is
 * looked up in a table of factors. Text that fails either step gives no value.
 */
#include "sheets/length.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace sheets {

namespace {

struct Unit {
  std::string_view name;
  double points;
};

// Points per unit, at 72 to the inch: 25.4 mm times 72 / 25.4 is 72.
constexpr std::array<Unit, 6> kUnits = {{
    {"", 1.0},
    {"pt", 1.0},
    {"in", 72.0},
    {"mm", 72.0 / 25.4},
    {"cm", 720.0 / 25.4},
    {"pc", 12.0},
}};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> ParseLength(std::string_view text) {
  text = Trimmed(text);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also reads "inf" and "nan", hence the finite test; a negative number passes.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  const std::string_view unit = Trimmed(text.substr(static_cast<std::size_t>(end - text.data())));
  for (const Unit& known : kUnits) {
    if (unit == known.name) return number * known.points;
  }
  return std::nullopt;
}

}  // namespace sheets
