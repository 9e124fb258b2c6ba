#pragma once
// The label program's printer port: a port name bound in the ports files
// goes to its CUPS queue or its sheet printer, any other to its device or
// plain file as PrinterDevice binds it. A name bound by a faulty line goes
// nowhere, and so does one bound to sheets in a program that lays no
// sheets: its status reads as time-out, so the printer check reports it.
#include <functional>
#include <memory>
#include <string>

#include "host/cups_port.h"
#include "host/dos_files.h"
#include "host/ports_file.h"
#include "host/printer_device.h"

namespace host {

// Makes the port of a sheet printer binding; files are those of the
// working directory. The sheets are laid out above the host layer, so the
// program hands this in.
using SheetPrinterMaker = std::function<std::unique_ptr<PrinterPort>(const PortBindingLine&, DosFiles&)>;

class RoutedPrinterPort final : public PrinterPort {
 public:
  // Plain-file ports are files of `files`' directory.
  RoutedPrinterPort(DosFiles& files, PortBindings bindings, SheetPrinterMaker sheetPrinters = {})
      : bindings_(std::move(bindings)), files_(files), device_(files), sheetPrinters_(std::move(sheetPrinters)) {}

  void Open(const std::string& portName) override;
  bool Write(std::string_view bytes) override;
  std::uint8_t Status() override;
  void Flush() override;
  void BeginJob(const std::string& title) override;
  void EndJob() override;
  bool TakesLabelJobs() const override;
  void TakeLabelJob(const LabelJob& job) override;

 private:
  // The port a sound binding goes to; null for a sheet printer none can make.
  PrinterPort* BoundPort(const PortBindingLine& binding);

  PortBindings bindings_;
  DosFiles& files_;
  PrinterDevice device_;
  CupsPort queue_;
  SheetPrinterMaker sheetPrinters_;
  std::unique_ptr<PrinterPort> sheetPrinter_;
  PrinterPort* active_ = nullptr;  // null while the port is bound by a faulty line
  std::string portName_;
};

}  // namespace host
