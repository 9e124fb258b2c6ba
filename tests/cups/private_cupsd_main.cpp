// A private CUPS scheduler for the end-to-end scripts and benchmarks:
//   private_cupsd DIR QUEUE...
// starts cupsd under DIR with a raw queue for each name (the first is the
// default), each on a listener of its own; writes DIR/server (the socket
// for CUPS_SERVER) once it answers, and every job a queue's printer
// receives to DIR/QUEUE-N.job (N from 1, whole when it appears). Runs
// until SIGTERM or SIGINT, then stops the scheduler.
#include <signal.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "support/private_cups.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnStop(int) { g_stop = 1; }

// Writes under a temporary name and renames, so a reader sees whole files only.
void WriteWhole(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".part";
  std::ofstream(temporary, std::ios::binary) << bytes;
  std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: private_cupsd DIR QUEUE...\n";
    return 2;
  }
  const std::string dir = argv[1];
  signal(SIGTERM, OnStop);
  signal(SIGINT, OnStop);
  testing_support::PrivateCups cups;
  if (!cups.Running()) {
    std::cerr << "private_cupsd: " << cups.Error() << "\n";
    return 1;
  }
  std::map<std::string, testing_support::ByteListener*> queues;
  for (int i = 2; i < argc; ++i) queues[argv[i]] = &cups.AddRawQueue(argv[i], i == 2);
  WriteWhole(dir + "/server", cups.Socket() + "\n");
  std::map<std::string, std::size_t> written;
  while (g_stop == 0) {
    for (auto& [name, listener] : queues) {
      const auto jobs = listener->Jobs();
      for (std::size_t& n = written[name]; n < jobs.size(); ++n) {
        WriteWhole(dir + "/" + name + "-" + std::to_string(n + 1) + ".job", jobs[n]);
      }
    }
    timespec pause{0, 20'000'000};
    nanosleep(&pause, nullptr);
  }
  return 0;
}
