#pragma once
// The print options the settings panel shows and every print job uses.
#include <cstdint>
#include <string>

namespace pronset {

// The font (its index and its ESC/P codes), one or two labels across, the
// copies and the empty lines after each label.
struct PrintOptionsRecord {
  std::int16_t FontIndex = 0;
  std::string FontCodes = "\x1b@";
  std::string FontName;
  bool TwoColumns = false;
  std::int16_t Copies = 1;
  std::int16_t Spaces = 1;
};

}  // namespace pronset
