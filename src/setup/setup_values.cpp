/*
 * Holds the setup values in memory, fills them with defaults and moves each one a step at a time.
 * Every step changes one value in place and leaves the rest alone; the port and font steps also
 * renew the name that goes with the number. SetupFileBytes hands the values to the host's own
 * writer, so the layout of the file is settled there.
 */
#include "setup/setup_values.h"

#include <array>

namespace setup {

namespace {

constexpr std::array<const char*, 4> kPortNames = {"LPT1", "LPT2", "COM1", "COM2"};

// The setup program's names of fonts 1 to 9; number 8 ends in a blank.
constexpr std::array<const char*, 9> kFontNames = {
    "Draft",
    "Bold",
    "Double Strike",
    "Bold + Double Strike",
    "Double Size",
    "First Line Big",
    "Double Size + Bold",
    "Double Size/Strike ",
    "Dbl Size/Strike + Bold",
};

}  // namespace

SetupValues DefaultSetupValues() {
  SetupValues values;
  values.PortNumber = 1;
  values.FontNumber = 1;
  values.PortName = "LPT1";
  values.FontName = "Draft";
  values.ColorWord = "COLOR";
  values.RelistWord = "YES";
  values.WidthWord = "SINGLE";
  return values;
}

void SetFontNameFromNumber(SetupValues& values) {
  if (values.FontNumber < 1 || values.FontNumber > 9) values.FontNumber = 1;
  // The number is in 1..9 by now, so the index is 0..8: font 5 takes entry 4, "Double Size".
  values.FontName = kFontNames[values.FontNumber - 1];
}

void ReplaceUnknownWords(SetupValues& values) {
  if (values.RelistWord != "YES" && values.RelistWord != "NO") values.RelistWord = "YES";
  if (values.WidthWord != "SINGLE" && values.WidthWord != "DOUBLE") values.WidthWord = "SINGLE";
}

std::string SetupFileBytes(const SetupValues& values) {
  return host::SetupFileBytes(host::SetupLines{values.PortName, values.ColorWord, values.PortNumber, values.RelistWord,
                                               values.FontNumber, values.WidthWord});
}

void StepPort(SetupValues& values) {
  // Counting from 4 (or any larger hand-made number) goes round to 1, so
  // the step never overflows.
  values.PortNumber = values.PortNumber < 4 ? static_cast<std::int16_t>(values.PortNumber + 1) : std::int16_t{1};
  // A step from 0 gives 1 and "LPT1", but one from -3 gives -2, which would index before the
  // table.
  if (values.PortNumber >= 1) values.PortName = kPortNames[values.PortNumber - 1];
}

void StepRelist(SetupValues& values) { values.RelistWord = values.RelistWord == "YES" ? "NO" : "YES"; }

void StepFont(SetupValues& values) {
  // Numbers below 1 are mended by the call that follows: -5 steps to -4, which is then forced to
  // 1.
  values.FontNumber = values.FontNumber < 9 ? static_cast<std::int16_t>(values.FontNumber + 1) : std::int16_t{1};
  SetFontNameFromNumber(values);
}

void StepWidth(SetupValues& values) { values.WidthWord = values.WidthWord == "SINGLE" ? "DOUBLE" : "SINGLE"; }

}  // namespace setup
