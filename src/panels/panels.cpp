/*
 * Draws the two desktop areas that show the current label and its print settings. Both drawing
 * functions work from the shared Program state, hide the mouse pointer before they write and show
 * it again at the end. Drawing the settings also writes the font name and the tidied file name
 * back into that state.
 */
#include "panels/panels.h"

#include <string>

#include "host/cp437.h"
#include "model/fonts.h"
#include "screen/colours.h"
#include "screen/mouse_driver.h"
#include "screen/windows.h"

namespace pronset {

namespace {

// Row 5 of the panel has 23 columns after " FILE   : "; text that reached
// the last one would wrap and scroll the panel, so the shown text stops
// one column short.
constexpr std::size_t kFileFieldWidth = 22;

// Only an empty name or a lone space turns into NONE.
void NormaliseFileName(std::string& name) {
  name = host::PcCapitals(std::move(name));
  if (name.empty() || name == " ") name = "NONE";
}

}  // namespace

void DrawSettingsPanel(Program& p) {
  host::TextConsole& console = p.host.console;
  PrintOptionsRecord& options = p.PrintOptions;
  HideMouse(p);
  options.FontName = FontPanelName(options.FontIndex);
  SelectPanel(p, p.Windows.SettingsWindow, Colour::BlueOnGrey);
  console.ClearWindow();
  console.WriteLine(" FONT   : " + options.FontName);
  console.WriteLine(std::string(" WIDTH  : ") + (options.TwoColumns ? "Two Column Label(s) " : "One Column Label(s) "));
  console.WriteLine(" COPIES : " + std::to_string(options.Copies));
  console.WriteLine(" SPACES : " + std::to_string(options.Spaces));
  NormaliseFileName(p.CurrentLabel.FileName);
  std::string file = p.CurrentLabel.FileName;
  if (p.CurrentLabel.Changed) file += " *";
  // The change mark counts towards the 22 characters: a name of 20 keeps all of " *", one of 21
  // keeps only the blank.
  console.Write(" FILE   : " + file.substr(0, kFileFieldWidth));
  if (p.MousePresent) {
    console.GotoXY(21, 3);
    console.Write("(+)   (-)");
    console.GotoXY(21, 4);
    console.Write("(+)   (-)");
  }
  ShowMouse(p);
}

void DrawLabelBox(Program& p) {
  HideMouse(p);
  DrawShadow(p, p.Windows.LabelShadow);
  SelectPanel(p, p.Windows.LabelWindow, Colour::BlueOnGrey);
  p.host.console.ClearWindow();
  if (p.CurrentLabel.Present) {
    // Slots count from 1, and row 1 stays free: the lines fill rows 2 to 6.
    for (int n = 1; n <= 5; ++n)
      WriteAt(p, p.CurrentLabel.Lines[static_cast<std::size_t>(n)], Colour::BlueOnGrey, 2, n + 1);
  }
  ShowMouse(p);
}

void ClearLabelLines(Program& p) {
  for (int n = 1; n <= 5; ++n) p.CurrentLabel.Lines[static_cast<std::size_t>(n)].clear();
}

}  // namespace pronset
