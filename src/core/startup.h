#pragma once
#include <string>

#include "core/program.h"

namespace pronset {

// A file counts as present when it can be opened for reading.
bool FileExists(Program& p, const std::string& name);

// Sets every program-wide value to its start value.
void SetInitialState(Program& p);

// Reads "SETUP.DAT" into Settings and derives the start font and width.
void ReadSettings(Program& p);

// The start-up sequence up to the drawn desktop; ends the program with
// exit code 1 when "SETUP.DAT" is missing.
void StartUp(Program& p);

// The first screen after the desktop is drawn: the retrieval screen, then
// the retrieved label loaded; ends in the main menu.
[[noreturn]] void FirstScreen(Program& p);

}  // namespace pronset
