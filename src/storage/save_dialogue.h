#pragma once
// The Save As dialogue and the question asked before unsaved work is dropped.
#include "state/program.h"

namespace pronset {

// Agrees a file name with the user, guards against overwriting, and saves.
// Esc at a question goes to the filing menu; a click or an empty name at
// the name entry, and a save that could not be written, go to the main menu.
void SaveLabelAs(Program& p);

// "Save NEW/CHANGED Label (Y/n)? ": yes runs SaveLabelAs.
void AskSaveChanged(Program& p);

}  // namespace pronset
