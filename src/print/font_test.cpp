#include "print/font_test.h"

#include <string>

#include "host/keyboard.h"
#include "print/escp.h"
#include "print/font_table.h"
#include "print/printer_channel.h"
#include "screen/colours.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/windows.h"

namespace pronset {

namespace {

// True when the user asks for the test: ENTER, or a click with the right button.
bool TestWanted(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  p.host.console.Write("                Press ENTER (Click Right) To Test Fonts");
  ShowMouse(p);
  WaitKeyOrClick(p);
  if (p.MouseState.AnyDown) return p.MouseState.RightDown;
  p.CommandKey = ReadCommandKey(p);
  return p.CommandKey == host::kEnter;
}

void WaitForPrinterOn(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  WriteAt(p, "Turn Printer On, Press ANY KEY (or CLICK)!", kNoticePair, 17, 1);
  ShowMouse(p);
  WaitKeyOrClick(p);
  if (!p.MouseState.AnyDown) p.CommandKey = ReadCommandKey(p);
  ClearMessageLine(p);
}

// The code in front of a font's sample line: the font's own code, except
// that Draft needs none and First Line Big shows its bold as well.
std::string SampleCodes(int font) {
  if (font == 0) return {};
  if (font == kFirstLineBig) return std::string(escp::kDoubleWidthOn) + std::string(escp::kBold);
  return FontTable()[static_cast<std::size_t>(font)].Codes;
}

void PrintSamples(Program& p) {
  for (int font = 0; font < kFontCount; ++font) {
    WriteLineToPrinter(p, SampleCodes(font) + FontTable()[static_cast<std::size_t>(font)].TestLine);
    if (font == 0) {
      WriteLineToPrinter(p);
      continue;
    }
    if (font == kFirstLineBig) {
      WriteToPrinter(p, escp::kDoubleWidthOff);
      WriteToPrinter(p, escp::kBold);
      WriteToPrinter(p, escp::kCancelOneLineWide);
      WriteLineToPrinter(p, "The Next Lines Are Small (In BOLD)");
    }
    // A line of ESC @ alone resets the printer and leaves an empty line.
    if (font < kFontCount - 1) WriteLineToPrinter(p, escp::kInitialise);
  }
}

}  // namespace

void RunFontTest(Program& p) {
  if (TestWanted(p)) {
    WaitForPrinterOn(p);
    BeginPrinterJob(p, "font test");
    CheckPrinter(p);
    WriteLineToPrinter(p, std::string(escp::kBold) + std::string(34, ' ') + "The Pronset");
    WriteLineToPrinter(p);
    CheckPrinter(p);
    PrintSamples(p);
    CheckPrinter(p);
    WriteLineToPrinter(p);
    EndPrinterJob(p);
    ActivateWindow(p, p.Windows.FullScreen);
  }
  p.PrintOptions.FontIndex = 0;
  p.PrintOptions.FontCodes = escp::kInitialise;
}

}  // namespace pronset
