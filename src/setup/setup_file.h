#pragma once
// Reading and writing SETUP.DAT with the messages the setup program shows.
#include "setup/setup_program.h"

namespace setup {

// Fills the values from the file, showing "READING FILE...", or, when the
// file cannot be opened, creates it with the defaults at once, showing
// "NEW FILE CREATED...". Throws SetupFailure for a number line that is not
// a whole number (the file stays untouched) or a file that cannot be
// created.
void LoadSetupValues(SetupProgram& s);

// Replaces the file with the six lines of the values, showing "SAVING
// DATA..." and its four dots. Throws SetupFailure when the file cannot be
// written; the old file then stays whole.
void SaveSetupValues(SetupProgram& s);

}  // namespace setup
