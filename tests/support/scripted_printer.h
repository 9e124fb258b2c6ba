#pragma once
// A printer port for tests: the BIOS status of each unit is set by the
// test, the bytes sent are recorded (or only counted), and writes can be
// made to fail.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/printer_port.h"

namespace testing_support {

class ScriptedPrinter final : public host::PrinterPort {
 public:
  ScriptedPrinter();

  // Script.
  void SetStatus(host::StatusService service, int unit, std::uint8_t status);
  // The status the open port gives once `reads` more readings have been made.
  void StatusAfterReads(int reads, std::uint8_t status);
  void FailWrites(bool fail) { failWrites_ = fail; }
  // Off: the bytes are counted, not kept, so a long run needs no memory.
  void KeepBytes(bool keep) { keepBytes_ = keep; }
  // On: the port takes each job whole, as a sheet printer does.
  void TakeLabelJobs(bool take) { takesLabelJobs_ = take; }
  // Hands everything on to a real port too (null: none); its status is
  // then the one read.
  void PassTo(host::PrinterPort* port) { passTo_ = port; }

  // What happened.
  const std::string& PortName() const { return portName_; }
  int OpenCount() const { return openCount_; }
  const std::string& Bytes() const { return bytes_; }
  std::uint64_t ByteCount() const { return byteCount_; }
  int StatusReads() const { return statusReads_; }
  // Bytes written since the last flush: 0 when everything has reached the device.
  std::uint64_t UnflushedBytes() const { return unflushed_; }
  // The title of each job begun, and how many were ended.
  const std::vector<std::string>& JobTitles() const { return jobTitles_; }
  int JobsEnded() const { return jobsEnded_; }
  // The jobs handed on whole, and at which status reading each came.
  const std::vector<host::LabelJob>& LabelJobs() const { return labelJobs_; }
  const std::vector<int>& LabelJobReads() const { return labelJobReads_; }

  void Open(const std::string& portName) override;
  bool Write(std::string_view bytes) override;
  std::uint8_t Status() override;
  void Flush() override;
  void BeginJob(const std::string& title) override;
  void EndJob() override;
  bool TakesLabelJobs() const override;
  void TakeLabelJob(const host::LabelJob& job) override;

 private:
  using Unit = std::pair<host::StatusService, int>;
  std::map<Unit, std::uint8_t> status_;
  std::string portName_;
  int openCount_ = 0;
  std::string bytes_;
  std::uint64_t byteCount_ = 0;
  bool keepBytes_ = true;
  bool failWrites_ = false;
  bool lastWriteFailed_ = false;
  int statusReads_ = 0;
  std::uint64_t unflushed_ = 0;
  int changeAtRead_ = -1;
  std::uint8_t changedStatus_ = 0;
  std::vector<std::string> jobTitles_;
  int jobsEnded_ = 0;
  host::PrinterPort* passTo_ = nullptr;
  bool takesLabelJobs_ = false;
  std::vector<host::LabelJob> labelJobs_;
  std::vector<int> labelJobReads_;
};

}  // namespace testing_support
