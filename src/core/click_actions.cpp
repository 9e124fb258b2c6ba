/*
 * Fills the program's click table with the functions clicks can start.
 */
#include "core/click_actions.h"

#include "filing/picks.h"
#include "help/help_screens.h"

namespace pronset {

void HandInClickActions(Program& p) { p.Clicks = ClickActions{PickLoad, PickErase, PickRange, ShowInfoScreen}; }

}  // namespace pronset
