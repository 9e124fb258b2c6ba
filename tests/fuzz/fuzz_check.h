#pragma once
// The properties a fuzz target checks. A property that fails stops the run
// at once with a trap, which libFuzzer reports as a crash and saves the
// input for.
#include <cstdio>
#include <string_view>

namespace fuzzing {

inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  __builtin_trap();
}

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
