/*
 * Fills the desktop's window table and makes its windows current. BuildWindowTable has to run
 * before an entry of the table is activated; writing and clearing then act on the window last
 * activated. Activation sets colours too, so another pair must be set after it, as SelectPanel
 * does.
 */
#include "screen/windows.h"

#include "host/text_console.h"
#include "screen/colours.h"
#include "screen/list_layout.h"

namespace pronset {

void DefineWindow(ScreenWindow& window, int x1, int y1, int x2, int y2, int videoMode) {
  window.X1 = static_cast<std::uint8_t>(x1);
  window.Y1 = static_cast<std::uint8_t>(y1);
  window.X2 = static_cast<std::uint8_t>(x2);
  window.Y2 = static_cast<std::uint8_t>(y2);
  window.VideoMode = static_cast<std::uint8_t>(videoMode);
}

void BuildWindowTable(Program& p) {
  WindowTable& w = p.Windows;
  DefineWindow(w.FullScreen, 1, 1, 80, 25, 1);
  DefineWindow(w.LabelWindow, 3, 3, 35, 9, 2);
  DefineWindow(w.LabelShadow, 4, 4, 36, 10, 2);
  DefineWindow(w.SettingsWindow, 3, 12, 35, 16, 2);
  DefineWindow(w.SettingsShadow, 4, 13, 36, 17, 2);
  // The corner is shared with the click map through list_layout.h; ListShadow, one cell right and
  // down, has its own numbers and must move with it.
  DefineWindow(w.ListWindow, kListWindowLeft, kListWindowTop, 75, 21, 2);
  DefineWindow(w.ListShadow, 41, 4, 76, 22, 2);
  DefineWindow(w.HelpWindow, 40, 3, 75, 21, 2);
  DefineWindow(w.TitlePanel, 3, 19, 35, 21, 2);
  DefineWindow(w.TitleShadow, 4, 20, 36, 22, 2);
  DefineWindow(w.MessageLine, 3, 24, 75, 25, 2);
  DefineWindow(w.ScreenTitleBox, 32, 23, 46, 24, 2);
}

void ActivateWindow(Program& p, const ScreenWindow& window) {
  host::TextConsole& console = p.host.console;
  if (!console.SetWindow(window.X1, window.Y1, window.X2, window.Y2)) return;
  if (window.VideoMode == 1) {
    console.SetAttr(host::TextConsole::kStartAttr);
  } else if (window.VideoMode == 2) {
    console.SetForeground(0);
    console.SetBackground(7);
  }
}

void ResetFullScreen(Program& p) {
  // Clears whichever window was current; the second clear covers all 80 by 25 cells in the start
  // colours.
  p.host.console.ClearWindow();
  ActivateWindow(p, p.Windows.FullScreen);
  p.host.console.ClearWindow();
}

// Must come before its panel is drawn: the shadow overlaps all of the panel but its top row and
// left column.
void DrawShadow(Program& p, const ScreenWindow& shadow) {
  SelectPanel(p, shadow, Colour::BlackOnBlack);
  p.host.console.ClearWindow();
}

void SelectPanel(Program& p, const ScreenWindow& panel, Colour pair) {
  ActivateWindow(p, panel);
  SetColourPair(p, pair);
}

}  // namespace pronset
