#pragma once
// The label retrieval screen: the stored labels listed, and a label asked for by name.
#include "screen/menus.h"
#include "state/program.h"

namespace pronset {

extern const Menu kRetrievalMenu;

// No label on display; the label files scanned and listed.
// Leaves: to the main menu when a click at the listing's page pause loads a name.
void StartRetrieval(Program& p);

// Asks for a label by name. Returns only with its file open on the label
// file channel, FileName holding the name with ".LAB" and Present set;
// every other way out (a new label, the bypass) goes to another screen.
// Leaves: to the main menu on the bypass (Esc) or a loaded pick; through StartNewLabel for N; through the sort menu for
// S.
void RetrieveLabel(Program& p);

}  // namespace pronset
