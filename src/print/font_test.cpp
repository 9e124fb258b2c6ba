/*
 * Asks for consent, then sends a heading and the font samples as one printer job, with the status
 * checked before, between and after them. A failing CheckPrinter goes to the main menu from inside
 * RunFontTest, so none of the lines below it run.
 */
#include "print/font_test.h"

#include "host/keyboard.h"
#include "model/escp.h"
#include "model/fonts.h"
#include "model/print_job.h"
#include "model/sheet_job.h"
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
  // A click is judged by its button alone; a key is read only when no button is down.
  if (p.MouseState.AnyDown) return p.MouseState.RightDown;
  return ReadCommandKey(p) == host::kEnter;
}

void WaitForPrinterOn(Program& p) {
  HideMouse(p);
  ClearMessageLine(p);
  WriteAt(p, "Turn Printer On, Press ANY KEY (or CLICK)!", kNoticePair, 17, 1);
  ShowMouse(p);
  WaitKeyOrClick(p);
  if (!p.MouseState.AnyDown) ReadCommandKey(p);
  ClearMessageLine(p);
}

}  // namespace

void RunFontTest(Program& p) {
  if (TestWanted(p)) {
    WaitForPrinterOn(p);
    BeginPrinterJob(p, PlanFontTest().Title);
    CheckPrinter(p);
    WriteToPrinter(p, FontTestHeadingBytes());
    CheckPrinter(p);
    WriteToPrinter(p, FontTestSampleBytes());
    if (PrinterTakesLabelJobs(p)) HandJobToSheetPrinter(p, SheetJobOfFontTest());
    CheckPrinter(p);
    WriteLineToPrinter(p);
    EndPrinterJob(p);
    ActivateWindow(p, p.Windows.FullScreen);
  }
  // Reached after a declined test too. Index 9 has no codes in the font table, so index and codes
  // go back to font 0 together.
  p.PrintOptions.FontIndex = 0;
  p.PrintOptions.FontCodes = escp::kInitialise;
}

}  // namespace pronset
