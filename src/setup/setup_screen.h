#pragma once
// The setup program's screens: the title strips, the menu and the exit.
#include <string>

#include "host/text_console.h"
#include "setup/setup_values.h"

namespace setup {

constexpr int kMessageRow = 10;  // load messages, on the title screen
constexpr int kPromptRow = 21;   // "Which: " and the save message

// Writes text at a screen column and row in the current colours.
void WriteAt(host::TextConsole& console, int column, int row, const std::string& text);

// Clears the row from the column to its end, then writes the text there.
void ShowFrom(host::TextConsole& console, int column, int row, const std::string& text);

// Clears the screen and draws the strips of rows 1 and 25.
void DrawSetupTitle(host::TextConsole& console);

// The title strips, the four values with their choices, and the prompt
// with the cursor after it.
void DrawSetupMenu(host::TextConsole& console, const SetupValues& values);

// Light grey on black and a cleared screen, as the program found it.
void LeaveSetup(host::TextConsole& console);

}  // namespace setup
