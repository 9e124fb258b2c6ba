#pragma once
// Text from one character set to another with glibc's iconv.
#include <string>
#include <string_view>

namespace pronset::csv {

struct Converted {
  std::string text;
  int unconvertible = 0;  // input sequences that could not be converted
};

// Converts `bytes` from the iconv character set `from` to `to`. An input
// sequence that cannot be converted is skipped a byte at a time, each
// giving `substitute` once. With "//TRANSLIT" on `to`, characters the
// target lacks are transliterated as the C.UTF-8 locale says (’ to ', € to
// EUR, Ł to L), "?" where it knows none.
Converted ConvertText(std::string_view bytes, const char* from, const char* to, std::string_view substitute);

}  // namespace pronset::csv
