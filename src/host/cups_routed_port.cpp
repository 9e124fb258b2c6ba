#include "host/cups_routed_port.h"

namespace host {

void RoutedPrinterPort::Open(const std::string& portName) {
  portName_ = portName;
  const PortBindingLine* binding = bindings_.Find(portName);
  if (binding == nullptr) {
    active_ = &device_;
  } else if (binding->problem.empty()) {
    queue_.UseQueue(binding->queue);
    active_ = &queue_;
  } else {
    active_ = nullptr;
    return;
  }
  active_->Open(portName);
}

bool RoutedPrinterPort::Write(std::string_view bytes) { return active_ != nullptr && active_->Write(bytes); }

std::uint8_t RoutedPrinterPort::Status() {
  if (active_ != nullptr) return active_->Status();
  return StatusSourceFor(portName_).service == StatusService::Communications ? kLineTimeOut : kPrinterTimeOut;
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

}  // namespace host
