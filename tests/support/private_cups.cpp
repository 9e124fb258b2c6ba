/*
 * Runs a CUPS scheduler of the tests' own in a temporary folder and catches what its queues print.
 * PrivateCups writes the configuration, points CUPS_SERVER at its socket, starts cupsd and waits
 * until it answers. Queues are then added with lpadmin, and each sends its jobs to a ByteListener,
 * a loopback TCP server that collects the bytes on its own thread and shares finished jobs under a
 * mutex. The destructor stops the scheduler before the listeners, then restores the environment
 * and removes the folder.
 */
#include "support/private_cups.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace testing_support {

namespace {

constexpr auto kStartLimit = std::chrono::seconds(15);

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Starts a program with its standard output and error on `outFd` (or
// inherited when it is -1); its process id, or -1.
pid_t Spawn(const std::vector<std::string>& argv, int outFd) {
  std::vector<char*> args;
  // posix_spawnp wants char* but does not change the strings. The pointers stay good because argv
  // outlives the call, and the list has to end in a null pointer.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The descriptors are opened close-on-exec, but the copies made by dup2 are not, so the child
  // gets the file as its output and error alone.
  if (outFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDERR_FILENO);
  }
  pid_t pid = -1;
  // The name is looked up in PATH. Failure comes back as a nonzero error number, which is turned
  // into -1 here.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

ByteListener::ByteListener() {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays 0, which lets the system pick a free one at bind. getsockname then reads the
  // choice back into the same structure, from which port_ is taken.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, because Serve uses the socket and the stop pipe at once.
  thread_ = std::thread([this] { Serve(); });
}

ByteListener::~ByteListener() {
  // One byte in the pipe wakes Serve in whichever poll it is waiting. The join comes before the
  // descriptors are closed, so the thread cannot use one that is gone.
  const char stop = 0;
  (void)!::write(stopPipe_[1], &stop, 1);
  thread_.join();
  ::close(socket_);
  ::close(stopPipe_[0]);
  ::close(stopPipe_[1]);
}

// One connection at a time, read to its end: the queue's backend sends
// one job a connection, and one job at a time.
void ByteListener::Serve() {
  for (;;) {
    pollfd waits[2] = {{socket_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0) continue;
    // Stop is looked at before a new connection, so a waiting job does not hold up the destructor.
    if (waits[1].revents != 0) return;
    const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    std::string bytes;
    char buffer[65536];
    // Starts at the time of the connection, so a job without bytes still has a sensible time.
    auto lastByte = std::chrono::steady_clock::now();
    for (;;) {
      pollfd reads[2] = {{connection, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
      if (::poll(reads, 2, -1) < 0) continue;
      // A stop in the middle of a job drops the bytes read so far; they do not reach jobs_.
      if (reads[1].revents != 0) {
        ::close(connection);
        return;
      }
      const ssize_t n = ::read(connection, buffer, sizeof buffer);
      // Both the end of the stream and a read error finish the job with what has arrived. A
      // connection that sends nothing counts as an empty job.
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
      lastByte = std::chrono::steady_clock::now();
    }
    ::close(connection);
    // The lock is held just to hand over the finished job, so callers are not blocked while bytes
    // are still coming in. The bytes and their time change together.
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(bytes));
    lastByte_ = lastByte;
    ended_.notify_all();
  }
}

bool ByteListener::WaitForJobs(std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // The condition is tested before waiting, so jobs that came earlier count. jobs_ is not emptied
  // between calls: count is the total since the listener was made, not the number of new jobs. The
  // result is false when the limit passes first.
  return ended_.wait_for(lock, limit, [&] { return jobs_.size() >= count; });
}

// Returns a copy, since the thread may add to the list as soon as the lock is released.
std::vector<std::string> ByteListener::Jobs() {
  std::lock_guard lock(mutex_);
  return jobs_;
}

// The time belongs to the last finished job; one still being read does not show here.
std::chrono::steady_clock::time_point ByteListener::LastByteAt() {
  std::lock_guard lock(mutex_);
  return lastByte_;
}

PrivateCups::PrivateCups() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/pronset-cups-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  socket_ = folder_ + "/cups.sock";
  // The scheduler's user (lp, when it runs as root) must reach its files.
  ::chmod(folder_.c_str(), 0755);
  WriteConfiguration();
  // The flag tells a variable that was not set from one that was set to an empty text, so the
  // destructor can put back either state. The change applies to the whole process and to the
  // lpstat and lpadmin commands it starts.
  if (const char* old = std::getenv("CUPS_SERVER")) {
    hadServer_ = true;
    oldServer_ = old;
  }
  ::setenv("CUPS_SERVER", socket_.c_str(), 1);
  const std::string log = folder_ + "/cupsd.out";
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // With -f the scheduler stays in the foreground, so pid_ is its own process and can be waited
  // for and signalled.
  pid_ = Spawn({"cupsd", "-f", "-c", folder_ + "/cupsd.conf", "-s", folder_ + "/cups-files.conf"}, out);
  if (out >= 0) ::close(out);
  if (pid_ < 0) {
    error_ = "cannot start cupsd";
  } else if (!WaitUntilAnswering()) {
    // Stopping first means the log is no longer being written when it is read. A failed start does
    // not throw; the reason is kept in error_.
    Stop();
    std::ifstream in(folder_ + "/log/error_log");
    error_ = "cupsd did not answer on " + socket_ + ": " +
             std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
}

PrivateCups::~PrivateCups() {
  Stop();
  // The listeners go after the scheduler has ended, so its backends have somewhere to send until
  // then.
  listeners_.clear();
  if (hadServer_) {
    ::setenv("CUPS_SERVER", oldServer_.c_str(), 1);
  } else {
    ::unsetenv("CUPS_SERVER");
  }
  // With an error code remove_all reports a failure there and does not throw, which matters in a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PrivateCups::WriteConfiguration() {
  for (const char* sub : {"/spool", "/spool/tmp", "/cache", "/state", "/log", "/ppd"}) {
    std::filesystem::create_directories(folder_ + sub);
  }
  // As root the scheduler runs its filters and backends as lp, which is
  // how the machine's runs them; as anyone else, as that user.
  const bool root = ::geteuid() == 0;
  // The paths set here lie inside the temporary folder, which keeps spool, logs and state apart
  // from those of the machine's own scheduler.
  WriteFile(folder_ + "/cups-files.conf", "ServerRoot " + folder_ + "\nRequestRoot " + folder_ + "/spool\nTempDir " +
                                              folder_ + "/spool/tmp\nCacheDir " + folder_ + "/cache\nStateDir " +
                                              folder_ + "/state\nErrorLog " + folder_ + "/log/error_log\nAccessLog " +
                                              folder_ + "/log/access_log\nPageLog " + folder_ +
                                              "/log/page_log\nPrintcap " + folder_ + "/printcap\n" +
                                              (root ? "User lp\nGroup lp\nSystemGroup root\n" : ""));
  // The scheduler listens on the folder's socket and asks for no login, so lpadmin can add queues
  // without a password prompt.
  WriteFile(folder_ + "/cupsd.conf", "LogLevel info\nListen " + socket_ +
                                         "\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                         "</Policy>\n");
}

bool PrivateCups::WaitUntilAnswering() {
  const auto end = std::chrono::steady_clock::now() + kStartLimit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    // The scheduler has ended by itself and has now been collected. Clearing pid_ keeps Stop from
    // signalling a process number that may since belong to another program.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    // lpstat -r exits 0 either way; it says whether the scheduler answered.
    std::string said;
    if (Command({"lpstat", "-r"}, &said) == 0 && said.find("scheduler is running") != std::string::npos) return true;
    ::poll(nullptr, 0, 50);
  }
  return false;
}

void PrivateCups::Stop() {
  // Makes a second call harmless: after a failed start the constructor has already stopped the
  // scheduler when the destructor calls this again.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

// Runs one program to its end and gives its exit code, or -1 if it could not start, could not be
// waited for or was ended by a signal. Output and errors go together into one file that the next
// command overwrites, so commands must not run side by side.
int PrivateCups::Command(const std::vector<std::string>& argv, std::string* output) const {
  const std::string path = folder_ + "/command.out";
  const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t pid = Spawn(argv, out);
  if (out >= 0) ::close(out);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  // Read after the program has ended, so the text is complete. On the early return above, output
  // is left as it was.
  if (output != nullptr) {
    std::ifstream in(path, std::ios::binary);
    *output = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ByteListener& PrivateCups::AddQueue(const std::string& name, const std::vector<std::string>& driver, bool makeDefault) {
  // The listener comes first because the queue's address needs its port. The list holds pointers,
  // so the reference returned stays good when more queues are added.
  auto& listener = *listeners_.emplace_back(std::make_unique<ByteListener>());
  std::vector<std::string> argv{"lpadmin", "-p", name,
                                "-E",      "-v", "socket://127.0.0.1:" + std::to_string(listener.Port())};
  // The driver options go last, such as -m raw or -P with a path.
  argv.insert(argv.end(), driver.begin(), driver.end());
  std::string output;
  if (Command(argv, &output) != 0) throw std::runtime_error("lpadmin failed: " + output);
  // Making the queue the default is a second command, run after the queue exists.
  if (makeDefault && Command({"lpadmin", "-d", name}, &output) != 0) {
    throw std::runtime_error("lpadmin -d failed: " + output);
  }
  return listener;
}

ByteListener& PrivateCups::AddRawQueue(const std::string& name, bool makeDefault) {
  // lpadmin warns that raw queues are deprecated; they still pass bytes unchanged.
  return AddQueue(name, {"-m", "raw"}, makeDefault);
}

ByteListener& PrivateCups::AddPpdQueue(const std::string& name, const std::string& ppd) {
  const std::string path = folder_ + "/" + name + ".ppd";
  // The file is named after the queue and must be written before lpadmin is told to read it. Using
  // the same queue name again would overwrite it.
  WriteFile(path, ppd);
  return AddQueue(name, {"-P", path}, false);
}

}  // namespace testing_support
