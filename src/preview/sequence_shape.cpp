#include "preview/sequence_shape.h"

#include <array>
#include <cstdint>

namespace preview {

namespace {

constexpr std::int8_t kSpecial = -1;

// Parameter bytes after ESC and the command byte; kSpecial where the length
// depends on the parameters. Commands not listed take none.
constexpr std::array<std::int8_t, 128> ParameterCounts() {
  std::array<std::int8_t, 128> counts{};
  for (char c : std::string_view("W-x3AJjlQNRtUkSIqwa%!/irsp+mh \x19")) counts[static_cast<std::uint8_t>(c)] = 1;
  for (char c : std::string_view("$\\cef?")) counts[static_cast<std::uint8_t>(c)] = 2;
  for (char c : std::string_view(":X")) counts[static_cast<std::uint8_t>(c)] = 3;
  for (char c : std::string_view("C*KLYZ^(DBb&.")) counts[static_cast<std::uint8_t>(c)] = kSpecial;
  return counts;
}
constexpr std::array<std::int8_t, 128> kParameterCounts = ParameterCounts();

std::size_t Byte(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }
std::size_t Word(std::string_view s, std::size_t i) { return Byte(s, i) + 256 * Byte(s, i + 1); }

SequenceShape Complete(std::size_t length) { return {SequenceShape::kComplete, length, 0}; }
SequenceShape Skip(std::size_t header, std::size_t data) { return {SequenceShape::kSkipData, header, data}; }

// Bytes per column of a bit image in density `m` of ESC *.
std::size_t BytesPerColumn(std::size_t m) {
  if (m >= 71) return 6;
  if (m >= 32) return 3;
  return 1;
}

SequenceShape SpecialShape(char command, std::string_view s) {
  const std::size_t n = s.size();
  switch (command) {
    case 'C':  // ESC C n (lines) or ESC C 0 n (inches)
      if (n < 3) return {};
      if (s[2] != 0) return Complete(3);
      return n < 4 ? SequenceShape{} : Complete(4);
    case 'K':
    case 'L':
    case 'Y':
    case 'Z':  // ESC K nL nH data
      return n < 4 ? SequenceShape{} : Skip(4, Word(s, 2));
    case '*':  // ESC * m nL nH data
      return n < 5 ? SequenceShape{} : Skip(5, Word(s, 3) * BytesPerColumn(Byte(s, 2)));
    case '^':  // ESC ^ m nL nH data, two bytes a column
      return n < 5 ? SequenceShape{} : Skip(5, Word(s, 3) * 2);
    case '(':  // ESC ( c nL nH data
      return n < 5 ? SequenceShape{} : Skip(5, Word(s, 3));
    case '&':  // ESC & 0 n m, then an attribute byte and 11 columns for each character
      if (n < 5) return {};
      return Skip(5, Byte(s, 4) >= Byte(s, 3) ? (Byte(s, 4) - Byte(s, 3) + 1) * 12 : 0);
    case '.':  // ESC . c v h m nL nH data, raster graphics
      return n < 8 ? SequenceShape{} : Skip(8, (Word(s, 6) * Byte(s, 5) + 7) / 8);
    case 'D':
    case 'B':  // tab stops, a list ended by NUL
      return {SequenceShape::kUntilNul, 2, 0};
    case 'b':  // ESC b channel, then vertical tab stops ended by NUL
      return n < 3 ? SequenceShape{} : SequenceShape{SequenceShape::kUntilNul, 3, 0};
    default:
      return Complete(2);
  }
}

}  // namespace

SequenceShape ShapeOf(std::string_view sequence) {
  if (sequence.size() < 2) return {};
  const auto command = static_cast<std::uint8_t>(sequence[1]);
  const int count = command < 128 ? kParameterCounts[command] : 0;
  if (count == kSpecial) return SpecialShape(static_cast<char>(command), sequence);
  const auto length = static_cast<std::size_t>(2 + count);
  return sequence.size() < length ? SequenceShape{} : Complete(length);
}

}  // namespace preview
