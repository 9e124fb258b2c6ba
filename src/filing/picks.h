#pragma once
// What a click on a listed name does, by entry number of LabelDirectory.
#include <string>

#include "state/program.h"

namespace pronset {

// Offers to save the label on display, then loads entry `entry`.
// Leaves: to the main menu, unless the entry is beyond the listed names.
void PickLoad(Program& p, int entry);

// Takes entry `entry` as the name to delete of the delete prompt.
void PickErase(Program& p, int entry);

// Takes entry `entry` as the first or last bound of a range print.
void PickRange(Program& p, int entry, RangeBound bound);

}  // namespace pronset
