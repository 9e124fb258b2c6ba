/*
 * Takes the program from a cleared screen to the drawn desktop and through its first screen.
 * StartUp resets the shared Program record, fills it from the settings file, opens the printer
 * channel, looks for the help file and the mouse, then draws the panels. The steps pass their
 * results on through fields of that record, so each must run after those whose fields it reads.
 * FirstScreen expects the finished desktop and hands over to the main menu without returning.
 */
#include "core/startup.h"

#include "core/run.h"
#include "filing/retrieval.h"
#include "help/title_panel.h"
#include "host/setup_layout.h"
#include "label/text_entry.h"
#include "panels/panels.h"
#include "print/font_table.h"
#include "print/printer_channel.h"
#include "screen/banner.h"
#include "screen/colours.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "state/control.h"
#include "storage/file_names.h"
#include "storage/label_file.h"

namespace pronset {

// Must run before ReadSettings and DetectMouse, which replace some of these values: the relist
// flag, the font and width options, and MousePresent.
void SetInitialState(Program& p) {
  p.CurrentLabel = CurrentLabelRecord{};
  for (int slot = 1; slot <= 8; ++slot) p.CurrentLabel.Lines[static_cast<std::size_t>(slot)] = " ";
  p.PrintOptions = PrintOptionsRecord{};
  p.LabelDirectory.NamePrefix.clear();
  p.ListPage = p.ListPageCount = p.Dialogue.PickIndex = 0;
  p.ListComplete = p.Dialogue.PickedFromList = false;
  p.Settings.RelistAfterLoad = false;
  p.MousePresent = true;
  p.CommandKey = 0;
}

// When the file cannot be opened, the settings keep their values and relistWord stays empty, so
// relisting is off. Both words are compared exactly: "yes" does not count as "YES".
void ReadSettings(Program& p) {
  std::string relistWord;
  if (auto file = p.host.files.OpenText(host::kSetupFileName)) {
    const host::SetupLines lines = host::ReadSetupLinesAtStart(file->Reader());
    p.Settings.PortName = lines.PortName;
    relistWord = lines.RelistWord;
    p.Settings.DefaultFontNumber = lines.FontNumber;
    p.Settings.DefaultWidthWord = lines.WidthWord;
  }
  p.Settings.RelistAfterLoad = relistWord == "YES";
  // StartFontIndex gets the whole settings record, so the fields above have to be filled first.
  p.PrintOptions.FontIndex = StartFontIndex(p.Settings);
  p.PrintOptions.TwoColumns = p.Settings.DefaultWidthWord == "DOUBLE";
}

namespace {

// Leaves: always: the program ends (ProgramEnd, exit code 1).
[[noreturn]] void AbortWithoutSettings(Program& p) {
  host::TextConsole& console = p.host.console;
  WriteAt(p, "FILE: SETUP.DAT NOT FOUND!,  RUN SETUP.EXE", Colour::WhiteOnBlue, 19, 11);
  ErrorTone(p);
  Pause(p, 3500);
  // Widens the window to the full screen first, so that the clearing covers all of it.
  console.SetWindow(1, 1, host::kScreenColumns, host::kScreenRows);
  SetColourPair(p, Colour::GreyOnBlack);
  console.ClearWindow();
  console.WriteLine("PROGRAM ABORTED...");
  console.WriteLine();
  throw ProgramEnd{kNoSettingsExitCode};
}

// A missing help file does not stop the start: after the notice, HelpFilePresent is false and the
// sequence goes on.
void CheckHelpFile(Program& p) {
  if (FileExists(p, "PRONSET4.HLP")) {
    p.HelpFile = "PRONSET4.HLP";
    p.HelpFilePresent = true;
    return;
  }
  WriteAt(p, "FILE: PRONSET4.HLP NOT FOUND!", Colour::WhiteOnBlue, 24, 9);
  ErrorTone(p);
  Pause(p, 2200);
  p.HelpFilePresent = false;
}

void DetectMouse(Program& p) {
  if (MouseDriverPresent(p)) {
    WriteAt(p, "MOUSE: Mouse Driver Installed...", Colour::WhiteOnBlue, 24, 13);
    HighClick(p);
    Pause(p, 2500);
    p.host.console.ClearWindow();
    p.MousePresent = true;
  } else {
    WriteAt(p, "MOUSE: No Mouse Driver Installed/Found...", Colour::WhiteOnBlue, 16, 13);
    ErrorTone(p);
    Pause(p, 2600);
    p.host.console.ClearWindow();
    p.MousePresent = false;
  }
}

void DrawDesktop(Program& p) {
  DrawShadow(p, p.Windows.SettingsShadow);
  SelectPanel(p, p.Windows.SettingsWindow, Colour::BlueOnGrey);
  DrawSettingsPanel(p);
  DrawShadow(p, p.Windows.ListShadow);
  SelectPanel(p, p.Windows.ListWindow, Colour::BlueOnGrey);
  DrawTitlePanel(p);
  ShowMouse(p);
}

}  // namespace

void StartUp(Program& p) {
  // The break check needs no switching off: the terminal is in raw mode,
  // so Ctrl-C and Ctrl-Break arrive as keys.
  SetColourPair(p, Colour::WhiteOnBlue);
  p.host.console.ClearWindow();
  p.host.speaker.NoSound();
  SetInitialState(p);
  // What a save killed before its rename left behind.
  p.host.files.RemoveStaleTemporaries();
  // This check has to come before ReadSettings, which passes over a missing file without a word.
  if (!FileExists(p, host::kSetupFileName)) AbortWithoutSettings(p);
  ReadSettings(p);
  OpenPrinterChannel(p, p.Settings.PortName);
  ApplyFont(p);
  CheckHelpFile(p);
  DetectMouse(p);
  // DrawDesktop takes its shadows and windows from this table.
  BuildWindowTable(p);
  ResetFullScreen(p);
  if (p.MousePresent) ResetMouse(p);
  DrawBanner(p);
  DrawDesktop(p);
}

void FirstScreen(Program& p) {
  StartRetrieval(p);
  RetrieveLabel(p);
  if (p.LabelFile) {
    LoadLabel(p);
  } else {
    StartBlankEntry(p);
  }
  DrawSettingsPanel(p);
  // FirstScreen is declared noreturn, so this call must not come back; Dispatch in run.cpp catches
  // the GoTo that names the next screen.
  GoToMainMenu();
}

}  // namespace pronset
