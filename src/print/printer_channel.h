#pragma once
// The printer channel: one output stream on the configured port, opened at
// start-up, and the printer check that frames every print job.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/label_job.h"
#include "state/program.h"

namespace pronset {

// ESC @ (initialise), CAN (cancel the line buffer), ESC - 0 (underline
// off), DC4 (one-line double width off), ESC W 0 (double width off): the
// printer in its power-on state.
inline constexpr std::string_view PrinterResetSequence{"\x1b@\x18\x1b-\x00\x14\x1bW\x00", 10};

// Binds the channel to the device of that name and opens it for writing.
void OpenPrinterChannel(Program& p, const std::string& portName);

// The BIOS status byte of the configured port.
std::uint8_t PrinterStatus(Program& p);

// The ready rule of the configured port: the communications rule for
// "COM1" and "COM2", the parallel rule for every other name.
bool PrinterReady(Program& p, std::uint8_t status);

// Returns when the printer is ready and has been reset. Otherwise shows
// "ERROR: Check Printer - " and the port name, with the error tone and a
// pause, and goes to the main menu: the job is abandoned.
// Leaves: to the main menu when the printer is not ready.
void CheckPrinter(Program& p);

// The same check for a job that has one more thing to do before it goes to
// the main menu: false, after the message, when the printer is not ready.
bool PrinterCheckPassed(Program& p);

// Whether the port lays each job onto label sheets itself: it then takes
// the job whole from HandJobToSheetPrinter, before the check that ends it,
// and that check tells whether the job went through.
bool PrinterTakesLabelJobs(Program& p);
void HandJobToSheetPrinter(Program& p, const host::LabelJob& job);

// Sends on what the port still holds, for bytes written after a job's last check.
void FlushPrinter(Program& p);

// Frames one print job: what is written from BeginPrinterJob, before the
// job's first check, to EndPrinterJob, after its last byte, is one job of
// that title ("pronset4: " and the job) on a port that takes whole jobs.
// EndPrinterJob also sends on what the port holds, as FlushPrinter does.
void BeginPrinterJob(Program& p, const std::string& job);
void EndPrinterJob(Program& p);

// Text to the printer without a line end, and text followed by CR LF.
void WriteToPrinter(Program& p, std::string_view bytes);
void WriteLineToPrinter(Program& p, std::string_view text = {});

}  // namespace pronset
