#pragma once
// The pieces every label layout is made of: the widths lines are extended
// to, the margins and gutters, and the empty lines after a label.
#include <cstddef>
#include <string>
#include <string_view>

#include "state/program.h"

namespace pronset {

constexpr std::size_t kColumnWidth = 29;   // a line of a row of labels
constexpr std::size_t kBigLineWidth = 17;  // a line printed in double width

inline constexpr std::string_view kPlainMargin = "    ";
inline constexpr std::string_view kDoubleMargin = "  ";
inline constexpr std::string_view kBigFirstLineMargin = " ";
inline constexpr std::string_view kGutter = "             ";
inline constexpr std::string_view kBigFirstLineGutter = "    ";

// Slot n of the label's lines (1 to 12).
std::string& LabelSlot(Program& p, int slot);

bool FirstLineBig(const Program& p);

// Extends the slot with spaces to `width`, in place; a longer line is left
// whole, nothing is ever cut.
const std::string& ExtendSlot(Program& p, int slot, std::size_t width);

// `count` empty lines to the printer.
void WriteEmptyLines(Program& p, int count);

}  // namespace pronset
