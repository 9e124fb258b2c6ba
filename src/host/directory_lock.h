#pragma once
// An advisory lock on a whole directory (flock on the directory itself), so
// that the companion programs that change many files of a label directory
// at once take turns. It needs no file of its own and is given up when the
// process ends, however it ends.
#include <string>

namespace host {

class DirectoryLock {
 public:
  // Waits until the directory's lock is free and takes it; Held() says
  // whether that worked (a directory that cannot be opened cannot be locked).
  explicit DirectoryLock(const std::string& directory);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // The lock is held.
  bool Held() const { return fd_ >= 0; }

  // The open directory, for calls relative to it; -1 when not held.
  int DirectoryFd() const { return fd_; }

 private:
  int fd_ = -1;
};

}  // namespace host
