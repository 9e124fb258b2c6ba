#pragma once
// The message line at the bottom, the screen-title box, and the yes/no key.
#include <cstdint>
#include <string>

#include "screen/colours.h"
#include "state/program.h"

namespace pronset {

inline constexpr Colour kNoticePair = Colour::BlueOnGrey;  // prompts and notices
inline constexpr Colour kWarningPair = Colour::RedOnGrey;  // warnings and errors

// Makes MessageLine current, clears its first row, cursor at its (1, 1).
void ClearMessageLine(Program& p);

// The usual way to show a message: hide the pointer, clear the message
// line, write the text at a column of its first row, show the pointer.
void ShowMessage(Program& p, const std::string& text, Colour pair, int column);

// Names the current screen in the screen-title box (at most 15 characters)
// and parks the mouse position where no click target lies.
void ShowScreenTitle(Program& p, const std::string& title);

// "------- ANY KEY TO STOP -------", shown before a long run.
void ShowStopHint(Program& p);

// Reads keys until one is Enter, Esc, Y, N, y or n, the choice made at a
// question: it is returned and becomes CommandKey.
std::uint8_t ReadAnswerKey(Program& p);

}  // namespace pronset
