/*
 * Answers as a printer port from values the test has set, while recording bytes, titles, jobs and
 * the number of status readings. Open stores the port name from which Status derives the unit to
 * report. With passTo_ set, that port receives the calls too, apart from refused writes, and its
 * status is the one returned.
 */
#include "support/scripted_printer.h"

namespace testing_support {

using host::StatusService;

ScriptedPrinter::ScriptedPrinter() {
  // Ready: a parallel printer not busy and selected; a serial line with a
  // byte received and the transmitter empty.
  for (int unit = 0; unit <= 1; ++unit) {
    status_[{StatusService::Printer, unit}] = 0x90;
    status_[{StatusService::Communications, unit}] = 0x61;
  }
}

void ScriptedPrinter::SetStatus(StatusService service, int unit, std::uint8_t status) {
  status_[{service, unit}] = status;
}

// Readings count from 0: after 5 readings, a value of 2 sets 7, so two more give the old status
// and the one after them the new; 0 changes the very next.
void ScriptedPrinter::StatusAfterReads(int reads, std::uint8_t status) {
  changeAtRead_ = statusReads_ + reads;
  changedStatus_ = status;
}

void ScriptedPrinter::Open(const std::string& portName) {
  portName_ = portName;
  ++openCount_;
  if (passTo_ != nullptr) passTo_->Open(portName);
}

bool ScriptedPrinter::Write(std::string_view bytes) {
  // A refused write is neither counted nor passed on, and makes the next Status report a time-out
  // once, unless passTo_ answers instead.
  if (openCount_ == 0 || failWrites_) {
    lastWriteFailed_ = true;
    return false;
  }
  lastWriteFailed_ = false;
  byteCount_ += bytes.size();
  unflushed_ += bytes.size();
  if (keepBytes_) bytes_.append(bytes);
  return passTo_ == nullptr || passTo_->Write(bytes);
}

void ScriptedPrinter::Flush() {
  unflushed_ = 0;
  if (passTo_ != nullptr) passTo_->Flush();
}

void ScriptedPrinter::BeginJob(const std::string& title) {
  jobTitles_.push_back(title);
  if (passTo_ != nullptr) passTo_->BeginJob(title);
}

void ScriptedPrinter::EndJob() {
  ++jobsEnded_;
  Flush();
  if (passTo_ != nullptr) passTo_->EndJob();
}

std::uint8_t ScriptedPrinter::Status() {
  const host::StatusSource source = host::StatusSourceFor(portName_);
  const std::uint8_t timeOut =
      source.service == StatusService::Communications ? host::kLineTimeOut : host::kPrinterTimeOut;
  if (statusReads_++ == changeAtRead_) status_[{source.service, source.unit}] = changedStatus_;
  if (passTo_ != nullptr) return passTo_->Status();
  if (openCount_ == 0) return timeOut;
  if (lastWriteFailed_) {
    lastWriteFailed_ = false;
    return timeOut;
  }
  // A unit other than 0 and 1 whose status was never set reads as 0, the value the map inserts.
  return status_[{source.service, source.unit}];
}

bool ScriptedPrinter::TakesLabelJobs() const {
  return passTo_ != nullptr ? passTo_->TakesLabelJobs() : takesLabelJobs_;
}

void ScriptedPrinter::TakeLabelJob(const host::LabelJob& job) {
  labelJobs_.push_back(job);
  labelJobReads_.push_back(statusReads_);
  if (passTo_ != nullptr) passTo_->TakeLabelJob(job);
}

}  // namespace testing_support
