/*
 * Takes an output from Open through Write to Commit or Discard. The temporary name, the stream and
 * the removal slot form one state that Commit and Discard both reset, so the destructor's Discard
 * finds nothing left after a successful Commit. The first write error is kept in writeError_ and
 * makes Commit fail even if later steps would succeed. Standard output shares the calls but has no
 * temporary file and is never closed here.
 */
#include "render/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "render/removal_on_signal.h"

namespace render {

namespace {

// Files get the permissions the user's umask gives new files.
void UsualPermissions(int fd) {
  // The mask can only be read by setting it, hence the second call to put it back. mkstemp makes
  // files readable by their owner alone; with a umask of 022 this widens them to 0666 & ~022 =
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { Discard(); }

std::string AtomicFile::Name() const { return ToStandardOutput() ? "standard output" : path_; }

bool AtomicFile::Open(std::string& error) {
  const auto fail = [&](std::string_view reason) {
    error = "cannot write " + Name() + ": " + std::string(reason);
    return false;
  };
  writeError_ = 0;
  if (ToStandardOutput()) {
    // Output redirected to a regular file has no path to check, so its device and inode are
    // compared with the protected files. Pipes and terminals pass.
    struct stat info {};
    const bool stated = fstat(STDOUT_FILENO, &info) == 0 && S_ISREG(info.st_mode);
    const host::FileIdentity identity{info.st_dev, info.st_ino};
    if (stated && std::find(protected_.begin(), protected_.end(), identity) != protected_.end()) {
      return fail(host::RefusalReason(host::TargetRefusal::ProtectedFile));
    }
    file_ = stdout;
    return true;
  }
  const host::TargetRefusal refusal = host::CheckOutputTarget(path_, protected_);
  if (refusal != host::TargetRefusal::None) return fail(host::RefusalReason(refusal));
  // The name must lie in the target's own directory, because rename cannot move a file across file
  // systems. mkstemp overwrites the six X's in place, so it needs a writable copy.
  std::string name = path_ + ".XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return fail(std::strerror(errno));
  temporary_ = name;
  removal_ = RegisterForRemoval(temporary_, Removal::kFile);
  UsualPermissions(fd);
  file_ = fdopen(fd, "wb");
  return true;
}

bool AtomicFile::Write(const void* data, std::size_t length) {
  if (file_ == nullptr) return false;
  if (std::fwrite(data, 1, length, file_) == length) return true;
  if (writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  return false;
}

bool AtomicFile::Commit(std::string& error) {
  const auto fail = [&](int cause) {
    error = "cannot write " + Name() + ": " + std::strerror(cause != 0 ? cause : EIO);
    Discard();
    return false;
  };
  if (file_ == nullptr) return fail(writeError_ != 0 ? writeError_ : EBADF);
  errno = 0;
  if (std::fflush(file_) != 0 && writeError_ == 0) writeError_ = errno;
  if (ToStandardOutput()) {
    file_ = nullptr;
    return writeError_ == 0 || fail(writeError_);
  }
  if (writeError_ == 0 && fsync(fileno(file_)) != 0) writeError_ = errno;
  // The stream is closed even after an earlier error, so that the descriptor is released; the
  // rename follows only if all went well.
  if (std::fclose(file_) != 0 && writeError_ == 0) writeError_ = errno;
  file_ = nullptr;
  if (writeError_ == 0 && std::rename(temporary_.c_str(), path_.c_str()) != 0) writeError_ = errno;
  if (writeError_ != 0) return fail(writeError_);
  UnregisterRemoval(removal_);
  removal_ = -1;
  // The temporary name no longer exists after the rename; clearing it keeps a later Discard from
  // trying to remove it.
  temporary_.clear();
  return true;
}

void AtomicFile::Discard() {
  if (file_ != nullptr && !ToStandardOutput()) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  UnregisterRemoval(removal_);
  removal_ = -1;
  temporary_.clear();
}

}  // namespace render
