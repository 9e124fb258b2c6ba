/*
 * Passes output and jobs to the host's printer port and decides from its status byte whether
 * printing may go on. The print jobs begin a job, check, write, check again and end it. A passed
 * check also sends the reset sequence, so font codes belong after a check.
 */
#include "print/printer_channel.h"

#include "host/printer_port.h"
#include "model/escp.h"
#include "screen/colours.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "state/control.h"

namespace pronset {

void OpenPrinterChannel(Program& p, const std::string& portName) { p.host.printer.Open(portName); }

std::uint8_t PrinterStatus(Program& p) { return p.host.printer.Status(); }

bool PrinterReady(Program& p, std::uint8_t status) {
  if (host::StatusSourceFor(p.Settings.PortName).service == host::StatusService::Communications) {
    // Bit 0 must be set and bits 2 and 7 clear: 0x31 counts as ready, 0x81 does not.
    return (status & 0x01) != 0 && (status & 0x84) == 0;
  }
  // Bit 4 must be set and bits 0, 3 and 5 clear: 0x90 counts as ready, 0xB0 does not because of
  // bit 5.
  return (status & 0x10) != 0 && (status & 0x29) == 0;
}

bool PrinterCheckPassed(Program& p) {
  // Everything sent so far reaches the device first, so a failed write
  // shows in the status read now.
  p.host.printer.Flush();
  if (PrinterReady(p, PrinterStatus(p))) {
    WriteToPrinter(p, PrinterResetSequence);
    p.host.printer.Flush();
    return true;
  }
  HideMouse(p);
  ClearMessageLine(p);
  WriteAt(p, "ERROR: Check Printer - ", kWarningPair, 23, 1);
  WriteAt(p, p.Settings.PortName, kWarningPair, 46, 1);
  ShowMouse(p);
  ErrorTone(p);
  Pause(p, 2700);
  return false;
}

void CheckPrinter(Program& p) {
  // Does not return on failure; a caller with work left to do then, such as EndLabelJob, uses
  // PrinterCheckPassed.
  if (!PrinterCheckPassed(p)) GoToMainMenu();
}

void FlushPrinter(Program& p) { p.host.printer.Flush(); }

bool PrinterTakesLabelJobs(Program& p) { return p.host.printer.TakesLabelJobs(); }

void HandJobToSheetPrinter(Program& p, const host::LabelJob& job) { p.host.printer.TakeLabelJob(job); }

void BeginPrinterJob(Program& p, const std::string& job) { p.host.printer.BeginJob("pronset4: " + job); }

void EndPrinterJob(Program& p) { p.host.printer.EndJob(); }

void WriteToPrinter(Program& p, std::string_view bytes) { p.host.printer.Write(bytes); }

// Called without text, it sends the line end alone, which is how WriteEmptyLines makes its lines.
void WriteLineToPrinter(Program& p, std::string_view text) {
  p.host.printer.Write(text);
  p.host.printer.Write(escp::kLineEnd);
}

}  // namespace pronset
