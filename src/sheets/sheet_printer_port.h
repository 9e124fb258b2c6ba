#pragma once
// The label program's port on a sheet printer: each print job is laid onto
// the sheets of a template (the job whole, not its printer bytes, which it
// ignores) and the PDF goes to a CUPS queue at 100 % or replaces a PDF file
// of the working directory whole. The printer check reads the queue's
// state, or whether the file may be written; a job that could not be laid
// out, written or sent reads as time-out at the check that ends it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/dos_files.h"
#include "host/ports_file.h"
#include "host/printer_port.h"
#include "sheets/job_sheets.h"
#include "sheets/sheet_template.h"

namespace sheets {

class SheetPrinterPort final : public host::PrinterPort {
 public:
  // `directory`: the working directory, where a PDF file and the next free
  // label are kept.
  SheetPrinterPort(const host::PortBindingLine& binding, std::string directory);

  // Finds the template, the calibration stored for the printer (the
  // queue's name, else "default") and the faces.
  void Open(const std::string& portName) override;
  bool Write(std::string_view bytes) override;
  std::uint8_t Status() override;
  void Flush() override {}
  void BeginJob(const std::string& title) override { title_ = title; }
  void EndJob() override {}
  bool TakesLabelJobs() const override { return true; }
  void TakeLabelJob(const host::LabelJob& job) override;

  // Why the last status read as time-out, one line; empty after a ready one.
  const std::string& LastProblem() const { return problem_; }

 private:
  // Why the port cannot print now, or empty.
  std::string NotReady() const;
  // Hands the PDF to the file or the queue; false with `error`.
  bool Deliver(const std::string& pdf, std::string& error) const;
  // "cups:QUEUE" or "file:NAME", as the continue store keys it.
  std::string Target() const;

  host::PortBindingLine binding_;
  std::string directory_;
  std::string portName_;
  std::string title_ = "pronset4";
  std::optional<SheetTemplate> sheet_;
  Calibration calibration_;
  JobFonts fonts_;
  std::string setupProblem_;  // why the port can print nothing at all
  std::string problem_;
  bool failed_ = false;  // the last job was not handed on
};

// The port for a sheet printer binding, in the directory of `files`.
std::unique_ptr<host::PrinterPort> MakeSheetPrinter(const host::PortBindingLine& binding, host::DosFiles& files);

// "Avery L7160 (A4, 21 labels)" for the template a binding names, or why
// there is none ("unknown template 'X'; try: ...").
std::string SheetPrinterTemplateText(const host::PortBindingLine& binding, bool& found);

}  // namespace sheets
