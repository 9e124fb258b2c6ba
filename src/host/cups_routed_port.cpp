/*
 * Open looks the port name up in the bindings and picks the port that later calls are forwarded
 * to, so it has to come first. When a name leads to no port, writes fail, label jobs are declined,
 * Status answers from the port name alone and the remaining calls do nothing.
 */
#include "host/cups_routed_port.h"

namespace host {

PrinterPort* RoutedPrinterPort::BoundPort(const PortBindingLine& binding) {
  if (!binding.sheets) {
    queue_.UseQueue(binding.queue);
    return &queue_;
  }
  // A new sheet printer replaces the one from an earlier Open, which is destroyed here; active_
  // must therefore be set from this result before it is used again.
  sheetPrinter_ = sheetPrinters_ ? sheetPrinters_(binding, files_) : nullptr;
  return sheetPrinter_.get();
}

void RoutedPrinterPort::Open(const std::string& portName) {
  portName_ = portName;
  const PortBindingLine* binding = bindings_.Find(portName);
  if (binding == nullptr) {
    active_ = &device_;
  } else if (binding->problem.empty()) {
    active_ = BoundPort(*binding);
  } else {
    active_ = nullptr;
  }
  if (active_ != nullptr) active_->Open(portName);
}

bool RoutedPrinterPort::Write(std::string_view bytes) { return active_ != nullptr && active_->Write(bytes); }

std::uint8_t RoutedPrinterPort::Status() {
  if (active_ != nullptr) return active_->Status();
  return TimeOutStatusFor(portName_);
}

void RoutedPrinterPort::Flush() {
  if (active_ != nullptr) active_->Flush();
}

void RoutedPrinterPort::BeginJob(const std::string& title) {
  if (active_ != nullptr) active_->BeginJob(title);
}

void RoutedPrinterPort::EndJob() {
  if (active_ != nullptr) active_->EndJob();
}

bool RoutedPrinterPort::TakesLabelJobs() const { return active_ != nullptr && active_->TakesLabelJobs(); }

void RoutedPrinterPort::TakeLabelJob(const LabelJob& job) {
  if (active_ != nullptr) active_->TakeLabelJob(job);
}

}  // namespace host
