/*
 * Works on the names of one directory through calls relative to its open descriptor, so renaming
 * the directory meanwhile does not change where they act. That descriptor is the only state the
 * calls share. Changes report an error number taken from errno right after the failing call, while
 * lookups give an empty result instead. Making new files durable is a separate step after Create:
 * SyncFileSystem for their data, SyncEntries for the names.
 */
#include "host/directory_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "host/exclusive_rename.h"

namespace host {

namespace {

EntryKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kPlainFile;
  if (S_ISDIR(mode)) return EntryKind::kDirectory;
  if (S_ISLNK(mode)) return EntryKind::kSymbolicLink;
  if (S_ISFIFO(mode)) return EntryKind::kFifo;
  return EntryKind::kOther;
}

// Writes all of `bytes`, again after an interruption; false on a failure
// (errno says which).
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// 0 when the call returned 0, else the error number.
int ErrorOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

DirectoryHandle::DirectoryHandle(const std::string& directory)
    : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), owned_(true) {
  if (fd_ < 0) openError_ = errno;
}

DirectoryHandle::~DirectoryHandle() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

std::optional<EntryStatus> DirectoryHandle::Status(const std::string& name) const {
  struct stat st {};
  if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return EntryStatus{KindOf(st.st_mode), static_cast<std::uint64_t>(st.st_ino), (st.st_mode & S_IWUSR) != 0};
}

std::vector<NamedFile> DirectoryHandle::PlainFiles() const {
  std::vector<NamedFile> files;
  // Opens the directory a second time because closedir closes the descriptor given to fdopendir
  // and readdir moves its position; fd_ stays open, and each listing starts at the beginning.
  const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return files;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return files;
  }
  while (const dirent* found = ::readdir(dir)) {
    // An entry removed since readdir returned it has no status and is skipped, as are "." and
    // "..", which are directories.
    const auto status = Status(found->d_name);
    if (status && status->kind == EntryKind::kPlainFile) files.push_back({found->d_name, status->inode});
  }
  ::closedir(dir);
  return files;
}

std::optional<std::string> DirectoryHandle::Read(const std::string& name) const {
  const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

int DirectoryHandle::Create(const std::string& name, const std::string& bytes, const std::string& modeOf,
                            std::uint64_t* inode) const {
  // O_EXCL makes an existing entry fail with EEXIST, even a dangling symbolic link.
  const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  struct stat old {};
  // fchmod is not subject to the umask, unlike the 0644 above: a model file of mode 0440 gives
  // 0640. If the model cannot be looked at, the new file keeps the mode it was created with.
  bool ok = modeOf.empty() || ::fstatat(fd_, modeOf.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 ||
            ::fchmod(fd, (old.st_mode & 0777) | S_IRUSR | S_IWUSR) == 0;
  ok = ok && WriteAll(fd, bytes);
  struct stat st {};
  ok = ok && (inode == nullptr || ::fstat(fd, &st) == 0);
  // The chain stops at its first failure, so errno still belongs to that call; it is saved before
  // close can change it.
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) error = errno;
  if (inode != nullptr) *inode = static_cast<std::uint64_t>(st.st_ino);
  return error;
}

int DirectoryHandle::Rewrite(const std::string& name, const std::string& bytes) const {
  // Without O_CREAT a missing name gives ENOENT. The file is emptied and refilled in place, so it
  // keeps its inode and permissions, and its other hard links show the new bytes too.
  const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) error = errno;
  return error;
}

int DirectoryHandle::Link(const std::string& from, const std::string& to) const {
  return ErrorOf(::linkat(fd_, from.c_str(), fd_, to.c_str(), 0));
}

int DirectoryHandle::Rename(const std::string& from, const std::string& to) const {
  return ErrorOf(::renameat(fd_, from.c_str(), fd_, to.c_str()));
}

int DirectoryHandle::RenameNoReplace(const std::string& from, const std::string& to) const {
  // The qualifier selects the free function; the bare name would find this member.
  return host::RenameNoReplace(fd_, from, to);
}

int DirectoryHandle::Remove(const std::string& name) const { return ErrorOf(::unlinkat(fd_, name.c_str(), 0)); }

int DirectoryHandle::SyncEntries() const { return ErrorOf(::fsync(fd_)); }

int DirectoryHandle::SyncFileSystem() const { return ErrorOf(::syncfs(fd_)); }

int DirectoryHandle::WriteAccess() const {
  struct statvfs fs {};
  if (::fstatvfs(fd_, &fs) == 0 && (fs.f_flag & ST_RDONLY)) return EROFS;
  // Creating an entry needs both write and search permission on the directory, checked for the
  // effective user, as file creation does.
  return ErrorOf(::faccessat(fd_, ".", W_OK | X_OK, AT_EACCESS));
}

std::optional<FileSystemRoom> DirectoryHandle::Room() const {
  struct statvfs fs {};
  if (::fstatvfs(fd_, &fs) != 0) return std::nullopt;
  FileSystemRoom room;
  room.blockSize = fs.f_bsize;
  // Root may also use the blocks the file system reserves; other users get only the smaller count.
  room.freeBlocks = ::geteuid() == 0 ? fs.f_bfree : fs.f_bavail;
  if (fs.f_files != 0) room.freeInodes = fs.f_favail;
  return room;
}

}  // namespace host
