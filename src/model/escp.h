#pragma once
// The Epson ESC/P control codes the program sends.
#include <string_view>

namespace pronset::escp {

using namespace std::string_view_literals;

inline constexpr std::string_view kInitialise = "\x1b@"sv;  // ESC @
inline constexpr std::string_view kBold =
    "\x1b"
    "E"sv;                                                          // ESC E
inline constexpr std::string_view kDoubleStrike = "\x1bG"sv;        // ESC G
inline constexpr std::string_view kDoubleWidthOn = "\x1bW\x01"sv;   // ESC W 1
inline constexpr std::string_view kDoubleWidthOff = "\x1bW\x00"sv;  // ESC W 0
inline constexpr std::string_view kCancelOneLineWide = "\x14"sv;    // DC4
inline constexpr std::string_view kLineEnd = "\r\n"sv;

}  // namespace pronset::escp
