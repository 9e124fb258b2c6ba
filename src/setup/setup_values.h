#pragma once
// The setup program's copy of SETUP.DAT and the one-step changes its menu
// makes to it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/setup_layout.h"

namespace setup {

using host::kSetupFileName;

// How much of each text line is kept.
constexpr std::size_t kShortTextWidth = host::kSetupShortTextWidth;
constexpr std::size_t kWidthWordWidth = host::kSetupWidthWordWidth;

struct SetupValues {
  std::string PortName;         // line 1, up to 5 characters
  std::string ColorWord;        // line 2, written back unchanged
  std::int16_t PortNumber = 1;  // line 3
  std::string RelistWord;       // line 4
  std::int16_t FontNumber = 1;  // line 5
  std::string FontName;         // shown only, never written
  std::string WidthWord;        // line 6, up to 25 characters
};

// The values of a newly created file.
SetupValues DefaultSetupValues();

// Forces FontNumber into 1..9 (anything else becomes 1) and names it.
void SetFontNameFromNumber(SetupValues& values);

// Replaces a relist word other than "YES" or "NO" by "YES", and a width
// word other than "SINGLE" or "DOUBLE" by "SINGLE".
void ReplaceUnknownWords(SetupValues& values);

// The six lines of the file, each ending in CR LF.
std::string SetupFileBytes(const SetupValues& values);

// The menu's steps. The port steps by its number, 1 to 4 and round again,
// and takes the name of that number; a number below 1, which only a
// hand-made file can give, leaves the name as it was.
void StepPort(SetupValues& values);
void StepRelist(SetupValues& values);  // "YES" becomes "NO", anything else "YES"
void StepFont(SetupValues& values);    // fonts 1 to 9 and round again
void StepWidth(SetupValues& values);   // "SINGLE" becomes "DOUBLE", anything else "SINGLE"

}  // namespace setup
