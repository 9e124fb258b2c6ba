#pragma once
// Lengths as the template files write them: a number and a unit of pt,
// in, mm, cm or pc (none is pt).
#include <optional>
#include <string_view>

namespace sheets {

// The length in points; none when the text is not a number with one of those units.
std::optional<double> ParseLength(std::string_view text);

}  // namespace sheets
