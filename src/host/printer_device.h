#pragma once
// The printer port on Linux.
//
// "LPT1" and "LPT2" are /dev/lp0 and /dev/lp1 (else /dev/usb/lp0 and
// /dev/usb/lp1), their status the LPGETSTATUS register in the BIOS layout;
// "COM1" and "COM2" are /dev/ttyS0 and /dev/ttyS1 in raw mode, their status
// the line status as the BIOS gives it; any other name is a plain file of
// that name in the working directory (found and created as DOS names are),
// ready while it is open and its writes succeed. A name with a path
// separator, or of one of the programs' own files (SETUP.DAT, LABEL.DAT,
// PRONSET4.HLP, *.LAB), names nothing; an existing directory, program
// (execute bit), read-only file, file with more than one link or second
// name of one of the programs' own files is never emptied, and a symbolic
// link is not followed. A port that could not be opened, and one whose
// last write failed, reads as time-out once, so the next printer check
// reports it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/dos_files.h"
#include "host/printer_port.h"

namespace host {

struct PortBinding {
  enum class Kind { Parallel, Serial, PlainFile, Refused };
  Kind kind = Kind::Refused;
  std::vector<std::string> devices;  // Parallel and Serial: the device files to try, in order
};

PortBinding BindPort(std::string_view portName);

// The interrupt 17h status from a parallel port's status register (what
// LPGETSTATUS gives): bits 3 (error) and 6 (acknowledge) inverted, bits 0
// to 2 clear. The register has no time-out bit.
std::uint8_t ParallelStatusFromRegister(int statusRegister);

// What Linux tells of a serial line, between two status readings.
struct SerialLine {
  int bytesWaiting = 0;  // received and not read
  int bytesQueued = 0;   // written and not yet sent
  bool shiftEmpty = true;
  bool overrun = false, parityError = false, framingError = false, breakSeen = false;
};

// The interrupt 14h line status of a serial line that could be read.
std::uint8_t LineStatusFrom(const SerialLine& line);

class PrinterDevice final : public PrinterPort {
 public:
  // Plain-file ports are files of `files`' directory.
  explicit PrinterDevice(DosFiles& files) : files_(files) {}
  ~PrinterDevice() override;
  PrinterDevice(const PrinterDevice&) = delete;
  PrinterDevice& operator=(const PrinterDevice&) = delete;

  void Open(const std::string& portName) override;
  bool Write(std::string_view bytes) override;
  std::uint8_t Status() override;
  void Flush() override;

 private:
  struct ErrorCounts {
    int overrun = 0, parity = 0, frame = 0, brk = 0;
  };
  void OpenDevice(const std::vector<std::string>& devices);
  void OpenPlainFile(const std::string& portName);
  void MakeRaw();
  bool SendAll(std::string_view bytes);
  std::uint8_t TimeOutStatus() const;
  std::uint8_t SerialStatus();
  ErrorCounts ReadErrorCounts() const;

  DosFiles& files_;
  PortBinding::Kind kind_ = PortBinding::Kind::Refused;
  int fd_ = -1;
  std::string held_;
  bool writeFailed_ = false;
  ErrorCounts errorCounts_;
};

}  // namespace host
