/*
 * Wraps a few POSIX calls for a program's start and end, handing failure back as a plain value
 * instead of throwing.
 */
#include "host/process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace host {

std::string WorkingDirectoryName() {
  std::string directory = ".";
  // Given a null buffer, getcwd allocates one itself, which must be freed here once copied.
  if (char* cwd = ::getcwd(nullptr, 0)) {
    directory = cwd;
    std::free(cwd);
  }
  return directory;
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

void EndBySignal(int signal) {
  // The default action must be back before the raise, or the program's own handler would run
  // again.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

OpenFileStatus StatusOfOpenFile(std::FILE* file) {
  OpenFileStatus status;
  struct stat info {};
  if (file == nullptr || ::fstat(::fileno(file), &info) != 0) {
    status.error = errno;
    return status;
  }
  status.directory = S_ISDIR(info.st_mode);
  status.regular = S_ISREG(info.st_mode);
  if (status.regular) {
    status.size = info.st_size;
    status.identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
  }
  return status;
}

}  // namespace host
