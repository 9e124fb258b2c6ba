/*
 * Repaints from the back forward: the full screen is cleared first, and each shadow is drawn
 * before its panel.
 */
#include "desktop/desktop.h"

#include "help/title_panel.h"
#include "listing/listing.h"
#include "panels/panels.h"
#include "screen/banner.h"
#include "screen/mouse_driver.h"
#include "screen/windows.h"

namespace pronset {

void RedrawDesktop(Program& p) {
  HideMouse(p);
  ActivateWindow(p, p.Windows.FullScreen);
  p.host.console.ClearWindow();
  DrawBanner(p);
  DrawShadow(p, p.Windows.SettingsShadow);
  SelectPanel(p, p.Windows.SettingsWindow, Colour::BlueOnGrey);
  DrawSettingsPanel(p);
  DrawTitlePanel(p);
  DrawShadow(p, p.Windows.ListShadow);
  SelectPanel(p, p.Windows.ListWindow, Colour::BlueOnGrey);
  ShowMouse(p);
  // The listing can pause for a click, and one that loads a name leaves here, skipping the label
  // box.
  ShowListing(p);
  DrawLabelBox(p);
}

}  // namespace pronset
