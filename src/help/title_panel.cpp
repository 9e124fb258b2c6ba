/*
 * Draws the shadow first and the panel over it, keeping the mouse hidden until both lines of text
 * are written.
 */
#include "help/title_panel.h"

#include "screen/mouse_driver.h"
#include "screen/windows.h"

namespace pronset {

void DrawTitlePanel(Program& p) {
  host::TextConsole& console = p.host.console;
  HideMouse(p);
  DrawShadow(p, p.Windows.TitleShadow);
  SelectPanel(p, p.Windows.TitlePanel, Colour::RedOnGrey);
  console.ClearWindow();
  console.GotoXY(11, 1);
  console.WriteLine(std::string("The  ") + "Pronset");
  console.Write(kMakerLine);
  ShowMouse(p);
}

}  // namespace pronset
