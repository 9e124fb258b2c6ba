#include "render/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace render {

namespace {

// Files get the permissions the user's umask gives new files.
void UsualPermissions(int fd) {
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(std::string& error) {
  std::string name = path_ + ".XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  const int fd = mkstemp(buffer.data());
  if (fd < 0) {
    error = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  temporary_ = buffer.data();
  UsualPermissions(fd);
  file_ = fdopen(fd, "wb");
  writeError_ = 0;
  return true;
}

bool AtomicFile::Write(const void* data, std::size_t length) {
  if (file_ == nullptr) return false;
  if (std::fwrite(data, 1, length, file_) == length) return true;
  if (writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  return false;
}

bool AtomicFile::Commit(std::string& error) {
  if (file_ == nullptr) {
    error = "cannot write " + path_ + ": " + std::strerror(writeError_ != 0 ? writeError_ : EBADF);
    return false;
  }
  errno = 0;
  bool done = std::fflush(file_) == 0 && writeError_ == 0 && fsync(fileno(file_)) == 0;
  int cause = writeError_ != 0 ? writeError_ : errno;
  if (std::fclose(file_) != 0 && done) {
    done = false;
    cause = errno;
  }
  file_ = nullptr;
  if (done && std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    done = false;
    cause = errno;
  }
  if (!done) {
    error = "cannot write " + path_ + ": " + std::strerror(cause != 0 ? cause : EIO);
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void AtomicFile::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
}

}  // namespace render
