#pragma once
// Deleting label files: one by name, or all of them.
#include "state/program.h"

namespace pronset {

// Asks for one label name and deletes that file after confirmation.
// Leaves: to the main menu when a click at the listing's page pause after the rescan loads a name.
void DeleteLabelPrompt(Program& p);

// Deletes every label file of the directory until a key is pressed, then
// offers to take the label off the display; ends in the main menu.
// Leaves: always: to the main menu.
[[noreturn]] void ClearAllLabels(Program& p);

}  // namespace pronset
