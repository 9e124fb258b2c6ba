#pragma once
// Typing a label line by line into the label box.
#include <string>

#include "state/program.h"

namespace pronset {

constexpr std::size_t kLineKept = 31;     // characters a line read keeps
constexpr std::size_t kLongestLine = 29;  // characters a label line may hold

// Clears the label and types a new one; ends in the main menu.
// Leaves: always: to the main menu, when the label is typed or the save question is answered with Esc.
[[noreturn]] void StartNewLabel(Program& p);
// Shows an empty label box and types a label; ends in the main menu.
// Leaves: always: to the main menu, when the label is typed.
[[noreturn]] void StartBlankEntry(Program& p);
// Types lines 1 to 5, then hands control to the main menu.
// Leaves: always: to the main menu.
[[noreturn]] void EnterLabelText(Program& p);

// Reads line n (1 to 5) where it stands in the label box.
std::string ReadLabelLine(Program& p, int n);
// Makes the user type line n again until it fits, stores it and redraws.
void AcceptLine(Program& p, int n, std::string text);

}  // namespace pronset
