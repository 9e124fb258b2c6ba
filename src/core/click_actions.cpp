#include "core/click_actions.h"

#include "help/help_screens.h"
#include "listing/picks.h"

namespace pronset {

void HandInClickActions(Program& p) { p.Clicks = ClickActions{PickLoad, PickErase, PickRange, ShowInfoScreen}; }

}  // namespace pronset
