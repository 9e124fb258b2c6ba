#pragma once
// A CUPS scheduler of the test's own, never the machine's: cupsd with its
// configuration, spool, logs and UNIX socket in a temporary folder, and
// CUPS_SERVER set to that socket for this process and the programs it
// starts. Queues send to listeners of the test on 127.0.0.1, which keep
// every connection's bytes: the socket backend makes one connection a job.
// The scheduler is stopped by its process id when the object goes.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A TCP listener on 127.0.0.1 that keeps what each connection sent.
class ByteListener {
 public:
  ByteListener();
  ~ByteListener();
  ByteListener(const ByteListener&) = delete;
  ByteListener& operator=(const ByteListener&) = delete;

  int Port() const { return port_; }
  // Waits until `count` connections have ended; false when time ran out.
  bool WaitForJobs(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(20));
  // The bytes of each ended connection, in the order they ended.
  std::vector<std::string> Jobs();
  // When the last byte of the newest ended connection arrived.
  std::chrono::steady_clock::time_point LastByteAt();

 private:
  void Serve();

  int socket_ = -1;
  int port_ = 0;
  int stopPipe_[2] = {-1, -1};
  std::mutex mutex_;
  std::condition_variable ended_;
  std::vector<std::string> jobs_;
  std::chrono::steady_clock::time_point lastByte_;
  std::thread thread_;
};

class PrivateCups {
 public:
  // Starts the scheduler; Error() tells why when Running() is false.
  PrivateCups();
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool Running() const { return pid_ > 0; }
  const std::string& Error() const { return error_; }
  const std::string& Folder() const { return folder_; }
  const std::string& Socket() const { return socket_; }

  // A raw queue (bytes and PDF pass unchanged) on a listener of its own,
  // enabled and accepting; the default queue when `makeDefault`.
  ByteListener& AddRawQueue(const std::string& name, bool makeDefault = false);
  // A queue with this PPD text on a listener of its own.
  ByteListener& AddPpdQueue(const std::string& name, const std::string& ppd);

  // Runs a CUPS command (lpadmin, cupsdisable, lpstat ...) against the
  // scheduler; its exit status, and its output in `output` when given.
  int Command(const std::vector<std::string>& argv, std::string* output = nullptr) const;

  // Stops the scheduler by its process id and waits for it.
  void Stop();

 private:
  void WriteConfiguration();
  bool WaitUntilAnswering();
  ByteListener& AddQueue(const std::string& name, const std::vector<std::string>& driver, bool makeDefault);

  std::string folder_;
  std::string socket_;
  int pid_ = -1;
  std::string error_;
  std::string oldServer_;
  bool hadServer_ = false;
  std::vector<std::unique_ptr<ByteListener>> listeners_;
};

}  // namespace testing_support
