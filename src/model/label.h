#pragma once
// The label on display: its name, its lines and whether it changed.
#include <array>
#include <string>

namespace pronset {

// The label on display. Slots are numbered 1 to 12; slot 0 is unused.
struct CurrentLabelRecord {
  std::array<std::string, 13> Lines{};
  std::string FileName = "NONE";
  bool Present = false;
  bool Changed = false;
};

}  // namespace pronset
