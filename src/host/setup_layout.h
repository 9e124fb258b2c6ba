#pragma once
// The layout of SETUP.DAT, the settings file that pronset4-setup writes and
// the label program reads at start-up: its name, its six lines in order,
// how much of each text line is kept, and the bytes of the six lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/text_reader.h"

namespace host {

// The settings file of both programs, in the current directory. Names are
// matched without regard to case, so this also reaches "setup.DAT".
inline constexpr const char* kSetupFileName = "SETUP.DAT";

// How much of each text line is kept.
constexpr std::size_t kSetupShortTextWidth = 5;   // port name, colour word, relist word
constexpr std::size_t kSetupWidthWordWidth = 25;  // the width word, as the setup program keeps it
constexpr std::size_t kStartWidthWordWidth = 12;  // the width word, as the label program keeps it

// The six lines of the file, in file order.
struct SetupLines {
  std::string PortName;         // line 1
  std::string ColorWord;        // line 2
  std::int16_t PortNumber = 1;  // line 3
  std::string RelistWord;       // line 4
  std::int16_t FontNumber = 1;  // line 5
  std::string WidthWord;        // line 6
};

// The six lines, each ending in CR LF.
std::string SetupFileBytes(const SetupLines& lines);

// The label program's reading of the file: the colour word and the port
// number are passed over, and a font line without a whole number reads as
// 0, so the lines after it stay in place.
SetupLines ReadSetupLinesAtStart(TextReader& in);

}  // namespace host
