#pragma once
#include <cstdint>
#include <string>

#include "core/program.h"

namespace pronset {

// A file counts as present when it can be opened for reading.
bool FileExists(Program& p, const std::string& name);

// Sets every program-wide value to its start value.
void SetInitialState(Program& p);

// The font index of the settings' default font: its number less one, or
// the first font when that lies outside 0 to 8.
std::int16_t StartFontIndex(const SettingsRecord& settings);

// Reads "SETUP.DAT" into Settings and derives the start font and width.
void ReadSettings(Program& p);

// The start-up sequence up to the drawn desktop; ends the program with
// exit code 1 when "SETUP.DAT" is missing.
void StartUp(Program& p);

// The first screen after the desktop is drawn: the retrieval screen, then
// the retrieved label loaded; ends in the main menu.
[[noreturn]] void FirstScreen(Program& p);

}  // namespace pronset
