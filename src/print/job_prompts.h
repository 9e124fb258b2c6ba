#pragma once
// The questions and notices asked before a print job starts.
#include "state/program.h"

namespace pronset {

// "NO PRINT: No Label(s) Found To Print !" with the error tone and its
// pause; the job is not started.
// Leaves: always: to the main menu.
[[noreturn]] void RefuseNothingToPrint(Program& p);

// "CONFIRM PRINT (Y/n)? ": true for Y, y, ENTER or a left click.
bool PrintConfirmed(Program& p);

// Before a job over the stored labels: refuses when the directory lists no
// label file, then asks for confirmation. Returns when printing may go on,
// otherwise goes to the main menu.
// Leaves: to the main menu when there is nothing to print or printing is refused.
void ConfirmPrint(Program& p);

// Offers to save the label on display before the jobs that read every
// label file into it: a changed label, a "NEW.LAB" (whether on display or
// not) and a label whose file is gone would be lost. Esc or a right click
// goes to the main menu; yes runs SaveLabelAs; no goes on unsaved.
// Changed is false afterwards.
// Leaves: to the main menu on Esc or a right click; as SaveLabelAs does.
void AskSaveBeforePrint(Program& p);

// The list job's notice for a font it does not print in; no pause.
void FontNotAllowedNotice(Program& p);

}  // namespace pronset
