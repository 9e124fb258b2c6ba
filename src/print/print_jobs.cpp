#include "print/print_jobs.h"

#include "core/control.h"

namespace pronset {

// Placeholders until the jobs over the stored labels are written: the
// print menu has applied its rules, and the command ends here.
void PrintLabelList(Program&) { GoToMainMenu(); }
void PrintAllLabels(Program&) { GoToMainMenu(); }
void PrintLabelRange(Program&) { GoToMainMenu(); }

}  // namespace pronset
