#pragma once
// The Save As dialogue and the question asked before unsaved work is dropped.
#include <cstdint>

#include "state/program.h"

namespace pronset {

// Agrees a file name with the user, guards against overwriting, and saves.
// Esc at a question goes to the filing menu; a click or an empty name at
// the name entry, and a save that could not be written, go to the main menu.
// Leaves: to the filing menu on Esc at a question; to the main menu on a click or an empty name at the name entry, and
// after a save that could not be written.
void SaveLabelAs(Program& p);

// "Save NEW/CHANGED Label (Y/n)? ": yes (or Enter) runs SaveLabelAs. The
// answer is returned: Esc lets the caller give up what it was doing.
// Leaves: as SaveLabelAs does.
std::uint8_t AskSaveChanged(Program& p);

}  // namespace pronset
