#include "host/cups_port.h"

#include "host/cp437.h"

namespace host {

namespace {

constexpr const char* kRawFormat = "application/vnd.cups-raw";
constexpr const char* kUntitled = "pronset4";
// Bytes held before they are streamed on to a job the server has opened.
constexpr std::size_t kStreamChunk = 64 * 1024;

}  // namespace

CupsPort::~CupsPort() { EndJob(); }

void CupsPort::Open(const std::string& portName) {
  Abandon({});
  portName_ = portName;
  title_ = kUntitled;
  failed_ = false;
}

std::uint8_t CupsPort::ReadyStatus() const { return ReadyStatusFor(portName_); }

std::uint8_t CupsPort::TimeOutStatus() const { return TimeOutStatusFor(portName_); }

void CupsPort::Abandon(const std::string& problem) {
  job_.Cancel();
  held_.clear();
  problem_ = problem;
}

bool CupsPort::SendHeld() {
  if (!job_.Write(held_)) {
    failed_ = true;
    problem_ = job_.Error();
  }
  held_.clear();
  return !failed_;
}

bool CupsPort::Write(std::string_view bytes) {
  if (failed_) return false;
  held_.append(bytes);
  if (held_.size() < kStreamChunk) return true;
  // A long job goes to the server as it is written, so it is never held
  // whole; the server prints it only once its document is closed.
  if (!job_.Started() && !StartJob(queue_)) return false;
  return SendHeld();
}

bool CupsPort::StartJob(const std::string& queue) {
  if (job_.Start(queue, title_, kRawFormat, {})) return true;
  failed_ = true;
  problem_ = job_.Error();
  held_.clear();
  return false;
}

void CupsPort::Flush() {
  if (job_.Started() && !failed_ && !held_.empty()) SendHeld();
}

std::uint8_t CupsPort::Status() {
  if (failed_) {
    failed_ = false;
    Abandon(problem_);
    return TimeOutStatus();
  }
  const QueueStatus queue = ReadQueue(queue_);
  if (!queue.Ready()) {
    Abandon(queue.Problem());
    return TimeOutStatus();
  }
  if (!job_.Started() && !held_.empty() && !StartJob(queue.queue)) {
    failed_ = false;
    Abandon(problem_);
    return TimeOutStatus();
  }
  if (job_.Started() && !held_.empty() && !SendHeld()) {
    failed_ = false;
    Abandon(problem_);
    return TimeOutStatus();
  }
  problem_.clear();
  return ReadyStatus();
}

void CupsPort::BeginJob(const std::string& title) {
  EndJob();
  title_ = Cp437ToUtf8(title);
}

void CupsPort::EndJob() {
  if (failed_) return;
  // Bytes with no check after them still make their job: nothing written is dropped.
  if (!job_.Started() && !held_.empty() && !StartJob(queue_)) return;
  if (job_.Started()) {
    if (SendHeld() && !job_.Finish()) {
      failed_ = true;
      problem_ = job_.Error();
    }
  }
  title_ = kUntitled;
}

}  // namespace host
