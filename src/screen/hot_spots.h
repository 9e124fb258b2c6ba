#pragma once
// Turns a click into the key the user would have typed.
#include <cstdint>
#include <string>

#include "core/program.h"

namespace pronset {

constexpr std::uint8_t NoCommandKey = 'K';

// Called right after WaitKeyOrClick reported a button down; sets
// CommandKey from MouseState and the waiting screen's name.
void HotSpotKey(Program& p, const std::string& screenName);

// The key of the menu-line entry at pixel column x on a screen's menu line,
// or NoCommandKey where the screen has no entry there.
std::uint8_t MenuLineKey(const std::string& screenName, int x);

}  // namespace pronset
