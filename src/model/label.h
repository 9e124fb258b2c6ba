#pragma once
// The label on display: its name, its lines and whether it changed.
#include <array>
#include <string>
#include <vector>

namespace pronset {

constexpr int kLastStoredLine = 11;  // the marker needs slot 12
inline constexpr const char* kEndMarker = "EOF";

// The label on display. Slots are numbered 1 to 12; slot 0 is unused.
struct CurrentLabelRecord {
  std::array<std::string, 13> Lines{};
  std::string FileName = "NONE";
  bool Present = false;
  bool Changed = false;
};

// The lines of a label file (at most 11) become the label on display: an
// empty line is kept as one blank, lines 1 to 5 a file does not hold are
// empty, and "EOF" marks the end after them. The label is present and
// unchanged; the result is the number of lines the file held.
int TakeLoadedLines(CurrentLabelRecord& label, std::vector<std::string> lines);

}  // namespace pronset
