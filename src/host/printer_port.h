#pragma once
// The printer port: the DOS device a port name stands for, opened for
// writing once, and the status byte the PC BIOS gives for it.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/label_job.h"

namespace host {

// Which BIOS service reads a port's status: interrupt 17h, function 02h
// (printer status) or interrupt 14h, function 03h (line status).
enum class StatusService { Printer, Communications };

struct StatusSource {
  StatusService service;
  int unit;  // DX of the call
  bool operator==(const StatusSource&) const = default;
};

// The port table: "LPT1" and "LPT2" are printer units 0 and 1, "COM1" and
// "COM2" communications units 0 and 1, and any other name is printer unit
// 0. Names are compared exactly.
StatusSource StatusSourceFor(std::string_view portName);

// The status a port of that name reads when it is ready, and when it has
// timed out, in the layout of its BIOS service.
std::uint8_t ReadyStatusFor(std::string_view portName);
std::uint8_t TimeOutStatusFor(std::string_view portName);

// Bits of the interrupt 17h printer status.
constexpr std::uint8_t kPrinterTimeOut = 0x01;
constexpr std::uint8_t kPrinterIoError = 0x08;
constexpr std::uint8_t kPrinterSelected = 0x10;
constexpr std::uint8_t kPrinterOutOfPaper = 0x20;
constexpr std::uint8_t kPrinterAcknowledge = 0x40;
constexpr std::uint8_t kPrinterNotBusy = 0x80;

// Bits of the interrupt 14h line status.
constexpr std::uint8_t kLineDataReady = 0x01;
constexpr std::uint8_t kLineOverrun = 0x02;
constexpr std::uint8_t kLineParityError = 0x04;
constexpr std::uint8_t kLineFramingError = 0x08;
constexpr std::uint8_t kLineBreak = 0x10;
constexpr std::uint8_t kLineHoldingEmpty = 0x20;
constexpr std::uint8_t kLineShiftEmpty = 0x40;
constexpr std::uint8_t kLineTimeOut = 0x80;

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Binds the port to the device of that name and opens it for writing.
  // A port that cannot be opened is not an error here: its status reads
  // as time-out.
  virtual void Open(const std::string& portName) = 0;
  // Sends the bytes unchanged; false when they could not all be sent.
  virtual bool Write(std::string_view bytes) = 0;
  // The status byte of the open port in the layout of its BIOS service
  // (StatusSourceFor). A port that is not open, or whose last write
  // failed, reads as time-out.
  virtual std::uint8_t Status() = 0;
  // Sends on whatever is still held back, so the device has every byte.
  virtual void Flush() = 0;
  // The bytes written from now on, up to EndJob, are one print job of that
  // title (in the PC character set). A device takes them as a stream and
  // ignores the framing; a print queue makes one job of them.
  virtual void BeginJob(const std::string& title) { (void)title; }
  // The job's last byte has been written. A port that failed to hand the
  // job on reads as time-out at its next status reading.
  virtual void EndJob() { Flush(); }
  // Whether the port lays each print job out itself (onto label sheets):
  // it then takes the job whole through TakeLabelJob and ignores the bytes.
  virtual bool TakesLabelJobs() const { return false; }
  // The job that has just ended, whole, handed on before the printer check
  // that ends it; a job that could not be handed on reads as time-out at
  // that check.
  virtual void TakeLabelJob(const LabelJob& job) { (void)job; }
};

}  // namespace host
