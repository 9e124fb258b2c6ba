#pragma once
// Turns a click into the key the user would have typed.
#include <cstdint>
#include <string>

#include "core/program.h"

namespace pronset {

constexpr std::uint8_t NoCommandKey = 'K';

// Called right after WaitKeyOrClick reported a button down; sets
// CommandKey from MouseState and the waiting screen's name: Esc for the
// right button, the key of a menu-line entry or of a click target of the
// desktop's panels, or NoCommandKey. A left click on a name of the list
// window picks it first (PickErase on "DELETE_FILE", PickRange on
// "FROM_SORT" and "TO_SORT", PickLoad, which goes to the main menu, on
// every other screen). On "MAIN" and "HELP" a click on the title panel
// shows the information screen; on "EDIT" a click on a label row sets
// EditLineNumber.
void HotSpotKey(Program& p, const std::string& screenName);

}  // namespace pronset
