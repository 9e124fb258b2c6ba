#pragma once
#include <cstdint>
#include <string>

#include "state/program.h"

namespace pronset {

// Sets every program-wide value to its start value.
void SetInitialState(Program& p);

// Reads "SETUP.DAT" into Settings and derives the start font and width.
void ReadSettings(Program& p);

// The start-up sequence up to the drawn desktop; ends the program with
// exit code 1 when "SETUP.DAT" is missing.
// Leaves: the program ends (ProgramEnd, exit code 1) when "SETUP.DAT" is missing.
void StartUp(Program& p);

// The first screen after the desktop is drawn: the retrieval screen, then
// the retrieved label loaded; ends in the main menu.
// Leaves: always: to the main menu.
[[noreturn]] void FirstScreen(Program& p);

}  // namespace pronset
