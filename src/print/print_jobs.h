#pragma once
// The print jobs over the stored labels: the list of names, all labels,
// and a range of them by name.
//
// Not built yet: they need the label directory and the label files. Until
// they are, each of them goes straight to the main menu and prints nothing.
#include "core/program.h"

namespace pronset {

[[noreturn]] void PrintLabelList(Program& p);
[[noreturn]] void PrintAllLabels(Program& p);
[[noreturn]] void PrintLabelRange(Program& p);

}  // namespace pronset
