#pragma once
// The print jobs over the stored labels of LabelDirectory: the list of
// names, all labels, and a range of them by name. Each is a whole job,
// started by the print menu after its rules, that ends in the main menu.
#include "state/program.h"

namespace pronset {

// The names, one a line, in pages of 55 lines; once, in one column.
// Leaves: always: to the main menu, when the job ends or is refused.
[[noreturn]] void PrintLabelList(Program& p);

// Every label file of the directory, entries 2 to Count.
// Leaves: always: to the main menu, when the job ends or is refused.
[[noreturn]] void PrintAllLabels(Program& p);

// Asks for a first and a last name, typed or picked in the list, and
// prints the label files whose names lie between them in byte order.
// Leaves: always: to the main menu, when the job ends, is refused or gets no first name.
[[noreturn]] void PrintLabelRange(Program& p);

}  // namespace pronset
