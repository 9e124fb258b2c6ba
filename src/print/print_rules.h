#pragma once
// The rules between font, width and print mode that the print menu applies
// before it starts a job. Each question returns when the answer is yes,
// after changing the setting, and otherwise goes to the main menu.
#include "state/program.h"

namespace pronset {

// "Change To SINGLE WIDTH (Y/n):" after 5,110 ms; yes gives one column.
// Leaves: to the main menu when the change is refused.
void AskSingleWidth(Program& p);

// "Change To BOLD FONT (Y/n):" after 5,000 ms; yes gives Bold Face.
// Leaves: to the main menu when the change is refused.
void AskBoldFont(Program& p);

// For fonts above 3: the warning that labels might be too wide, then
// "CONTINUE (y/N)? ", whose default is no.
// Leaves: to the main menu unless the user answers yes.
void WarnWideFont(Program& p);

// A big font with a line longer than 17 characters: the LONG LINE notice
// and AskSingleWidth. Line 1 counts for every font above 3, lines 2 to 5
// only for the double-size fonts.
// Leaves: to the main menu when the change to single width is refused.
void LongLineRule(Program& p);

// A rule's notice: red on the message line at a column, with the error tone.
void ShowRuleNotice(Program& p, const char* text, int column);

}  // namespace pronset
