#pragma once
// What every menu does: name the screen, write its menu line, wait for
// one accepted key or a click.
#include <cstdint>
#include <string>

#include "core/program.h"

namespace pronset {

// Names the screen in the title box with a low click, then writes the
// menu line at the start of the message line, followed by a line end.
void ShowMenu(Program& p, const std::string& title, const std::string& menuLine);

// Waits for a key or a click. A click goes to HotSpotKey under the
// screen's name; keys are read until `accepted` takes one. The command is
// left in CommandKey.
void ReadMenuCommand(Program& p, const std::string& screenName, bool (*accepted)(std::uint8_t));

// A question on the message line with a high click: the usual message
// practice, with the click before the text.
void ShowQuestion(Program& p, const std::string& text, int pair, int column);

// A prompt from column 1 of the message line in its plain colours (black
// on light grey), with a high click; the cursor stays after it.
void ShowPlainPrompt(Program& p, const std::string& text);

}  // namespace pronset
