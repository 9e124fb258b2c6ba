#pragma once
// A printer port bound to a CUPS queue: the bytes of each print job go to
// the queue unchanged as one raw job (application/vnd.cups-raw). The job
// is created at the first printer check that finds bytes written (or once
// 64 KiB are written, so a long job is never held whole), its bytes are
// streamed to the server, and its document is closed at EndJob: only then
// does the server print it.
// The status reads ready while the queue is idle or printing, accepts jobs
// and reports no error; otherwise, and when the server cannot be reached
// or refuses the job, time-out, and the job is cancelled (the program
// abandons a job whose check fails).
#include <cstdint>
#include <string>
#include <string_view>

#include "host/cups_queue.h"
#include "host/printer_port.h"

namespace host {

class CupsPort final : public PrinterPort {
 public:
  CupsPort() = default;
  ~CupsPort() override;
  CupsPort(const CupsPort&) = delete;
  CupsPort& operator=(const CupsPort&) = delete;

  // The queue the next Open binds to (empty: the default queue).
  void UseQueue(const std::string& queue) { queue_ = queue; }

  void Open(const std::string& portName) override;
  bool Write(std::string_view bytes) override;
  std::uint8_t Status() override;
  void Flush() override;
  void BeginJob(const std::string& title) override;
  void EndJob() override;

  // Why the last status read as time-out, one line; empty after a ready one.
  const std::string& LastProblem() const { return problem_; }

 private:
  std::uint8_t ReadyStatus() const;
  std::uint8_t TimeOutStatus() const;
  // Drops the job in hand, on the server too, and what is held for it.
  void Abandon(const std::string& problem);
  // Streams the bytes held to the job on the server.
  bool SendHeld();
  // Creates the job on the server; on failure the port reads as failed.
  bool StartJob(const std::string& queue);

  std::string portName_;
  std::string queue_;
  std::string title_;
  std::string held_;
  CupsJob job_;
  bool failed_ = false;  // the job could not be handed on: the next status reads time-out
  std::string problem_;
};

}  // namespace host
