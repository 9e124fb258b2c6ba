#pragma once
// The label program's printer port: a port name bound in the ports files
// goes to its CUPS queue, any other to its device or plain file as
// PrinterDevice binds it. A name bound by a faulty line goes nowhere: its
// status reads as time-out, so the printer check reports it.
#include <string>

#include "host/cups_port.h"
#include "host/dos_files.h"
#include "host/ports_file.h"
#include "host/printer_device.h"

namespace host {

class RoutedPrinterPort final : public PrinterPort {
 public:
  // Plain-file ports are files of `files`' directory.
  RoutedPrinterPort(DosFiles& files, PortBindings bindings) : bindings_(std::move(bindings)), device_(files) {}

  void Open(const std::string& portName) override;
  bool Write(std::string_view bytes) override;
  std::uint8_t Status() override;
  void Flush() override;
  void BeginJob(const std::string& title) override;
  void EndJob() override;

 private:
  PortBindings bindings_;
  PrinterDevice device_;
  CupsPort queue_;
  PrinterPort* active_ = nullptr;  // null while the port is bound by a faulty line
  std::string portName_;
};

}  // namespace host
