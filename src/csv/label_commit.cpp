#include "csv/label_commit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "csv/failure_cause.h"
#include "csv/import_journal.h"
#include "csv/label_store.h"
#include "host/cp437.h"
#include "host/exclusive_rename.h"
#include "labelfile/label_format.h"

namespace pronset::csv {

namespace {

// What stands under a name and keeps a file from being written there;
// empty when nothing does. `replacing`: a plain file there is replaced.
std::string CauseAtName(int directoryFd, const std::string& diskName, bool replacing) {
  struct stat st {};
  if (::fstatat(directoryFd, diskName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
  if (S_ISLNK(st.st_mode)) return "a symbolic link";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISDIR(st.st_mode)) return replacing ? "a directory" : "";
  if (!S_ISREG(st.st_mode)) return "not a plain file";
  if (replacing && (st.st_mode & S_IWUSR) == 0) return "a read-only file";
  return {};
}

// The disk name a label goes to: the existing file's for one it replaces.
std::string DiskNameOf(const LabelToWrite& label, host::DosFiles& files) {
  if (label.replaces) {
    if (const auto existing = files.Resolve(label.name)) return *existing;
  }
  return host::Cp437ToUtf8(label.name);
}

// The directory's own refusal: no permission to create files, a read-only
// file system, too little room for the files.
std::string DirectoryCause(const std::vector<LabelToWrite>& labels, int directoryFd) {
  struct statvfs fs {};
  if (::fstatvfs(directoryFd, &fs) == 0 && (fs.f_flag & ST_RDONLY)) return CauseOf(EROFS);
  if (::faccessat(directoryFd, ".", W_OK | X_OK, AT_EACCESS) != 0) return CauseOf(errno);
  if (::fstatvfs(directoryFd, &fs) != 0 || fs.f_bsize == 0) return {};
  unsigned long long blocks = 2;  // the journal and LABEL.DAT
  for (const LabelToWrite& label : labels) blocks += (label.bytes.size() + fs.f_bsize - 1) / fs.f_bsize;
  const unsigned long long free = ::geteuid() == 0 ? fs.f_bfree : fs.f_bavail;
  if (free < blocks) return CauseOf(ENOSPC);
  if (fs.f_files != 0 && fs.f_favail < labels.size() + 2) return CauseOf(ENOSPC);
  return {};
}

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

// The steps of one commit, with the first failure's errno kept.
class Commit {
 public:
  Commit(std::vector<LabelToWrite>& labels, LabelNames& names, host::DosFiles& files, int directoryFd)
      : labels_(labels), names_(names), files_(files), dir_(directoryFd) {}

  CommitOutcome Run();

 private:
  bool WriteTemporaries();
  bool WriteJournal();
  bool PlaceLabel(std::size_t index);
  bool PlaceDirectoryFile();
  bool Place(const JournalEntry& entry, const std::string& diskName, bool replacing);
  void Finish();
  CommitOutcome Failed(const std::string& name);

  // A new hidden file holding `bytes` (with the mode of `modeOf` when it
  // names a file); its entry for the journal. False when it failed.
  bool CreateTemporary(const std::string& bytes, const std::string& modeOf, JournalEntry& entry);

  std::vector<LabelToWrite>& labels_;
  LabelNames& names_;
  host::DosFiles& files_;
  int dir_;
  int error_ = 0;
  std::vector<JournalEntry> entries_;   // the labels', then LABEL.DAT's
  std::vector<std::string> diskNames_;  // where each label goes
  CommitOutcome outcome_;
};

bool Commit::CreateTemporary(const std::string& bytes, const std::string& modeOf, JournalEntry& entry) {
  entry.temporary = std::string(kHelperPrefix) + "new." + std::to_string(entries_.size());
  const int fd = ::openat(dir_, entry.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return error_ = errno, false;
  struct stat old {};
  bool ok = modeOf.empty() || ::fstatat(dir_, modeOf.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 ||
            ::fchmod(fd, (old.st_mode & 0777) | S_IRUSR | S_IWUSR) == 0;
  ok = ok && WriteAll(fd, bytes);
  struct stat st {};
  ok = ok && ::fstat(fd, &st) == 0;
  if (!ok) error_ = errno;
  if (::close(fd) != 0 && ok) ok = (error_ = errno, false);
  entry.inode = static_cast<std::uint64_t>(st.st_ino);
  return ok;
}

bool Commit::WriteTemporaries() {
  for (const LabelToWrite& label : labels_) {
    diskNames_.push_back(DiskNameOf(label, files_));
    JournalEntry entry;
    if (!CreateTemporary(label.bytes, label.replaces ? diskNames_.back() : "", entry)) return false;
    if (label.replaces) {
      entry.target = diskNames_.back();
      entry.kept = std::string(kHelperPrefix) + "kept." + std::to_string(entries_.size());
    }
    entries_.push_back(std::move(entry));
  }
  // LABEL.DAT's is made now, so that the journal knows it; it is filled last.
  JournalEntry directory;
  const auto existing = files_.Resolve(kDirectoryFile);
  if (!CreateTemporary("", existing.value_or(""), directory)) return false;
  if (existing) {
    directory.target = *existing;
    directory.kept = std::string(kHelperPrefix) + "kept." + std::to_string(entries_.size());
  }
  entries_.push_back(std::move(directory));
  return true;
}

bool Commit::WriteJournal() {
  const int fd = ::openat(dir_, kJournalName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return error_ = errno, false;
  bool ok = WriteAll(fd, JournalBytes(entries_));
  if (!ok) error_ = errno;
  if (::close(fd) != 0 && ok) ok = (error_ = errno, false);
  // One sync puts every temporary file and the journal on disk before any
  // name changes.
  if (ok && ::syncfs(dir_) != 0) ok = (error_ = errno, false);
  return ok;
}

bool Commit::Place(const JournalEntry& entry, const std::string& diskName, bool replacing) {
  if (replacing) {
    // The old file keeps a second name until the import is whole; one
    // removed meanwhile is simply not there to keep.
    if (::linkat(dir_, entry.target.c_str(), dir_, entry.kept.c_str(), 0) != 0 && errno != ENOENT) {
      return error_ = errno, false;
    }
    if (::renameat(dir_, entry.temporary.c_str(), dir_, diskName.c_str()) != 0) return error_ = errno, false;
    return true;
  }
  error_ = host::RenameNoReplace(dir_, entry.temporary, diskName);
  return error_ == 0;
}

bool Commit::PlaceLabel(std::size_t index) {
  LabelToWrite& label = labels_[index];
  if (Place(entries_[index], diskNames_[index], label.replaces)) return true;
  while (error_ == EEXIST && !label.replaces) {
    // Another program took the name after the scan: the next free one.
    label.name = names_.Take(label.base);
    diskNames_[index] = host::Cp437ToUtf8(label.name);
    if (outcome_.renamed.empty() || outcome_.renamed.back() != index) outcome_.renamed.push_back(index);
    if (Place(entries_[index], diskNames_[index], false)) return true;
  }
  return false;
}

bool Commit::PlaceDirectoryFile() {
  outcome_.directoryEntries = ScanEntries(files_);
  const JournalEntry& entry = entries_.back();
  const int fd = ::openat(dir_, entry.temporary.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return error_ = errno, false;
  bool ok = WriteAll(fd, DirectoryFileBytes(outcome_.directoryEntries)) && ::fsync(fd) == 0;
  if (!ok) error_ = errno;
  if (::close(fd) != 0 && ok) ok = (error_ = errno, false);
  return ok && Place(entry, entry.target.empty() ? std::string(kDirectoryFile) : entry.target, !entry.target.empty());
}

void Commit::Finish() {
  // The names on disk first; then the journal goes, which makes the import
  // whole; then the kept bytes.
  ::fsync(dir_);
  ::unlinkat(dir_, kJournalName, 0);
  for (const JournalEntry& entry : entries_) {
    if (!entry.kept.empty()) ::unlinkat(dir_, entry.kept.c_str(), 0);
  }
  ::fsync(dir_);
}

CommitOutcome Commit::Failed(const std::string& name) {
  outcome_.problem = WriteProblem{name, CauseOf(error_)};
  outcome_.notPutBack = RecoverDirectory(dir_).failed;
  return outcome_;
}

CommitOutcome Commit::Run() {
  if (!WriteTemporaries())
    return Failed(entries_.size() < labels_.size() ? labels_[entries_.size()].name : kDirectoryFile);
  if (!WriteJournal()) return Failed(labels_.empty() ? kDirectoryFile : labels_.front().name);
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    if (!PlaceLabel(k)) return Failed(labels_[k].name);
  }
  if (!PlaceDirectoryFile()) return Failed(kDirectoryFile);
  Finish();
  return outcome_;
}

}  // namespace

std::optional<WriteProblem> FindWriteProblem(const std::vector<LabelToWrite>& labels, host::DosFiles& files) {
  const int dir = ::open(files.Directory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return WriteProblem{labels.empty() ? kDirectoryFile : labels.front().name, CauseOf(errno)};
  std::optional<WriteProblem> problem;
  const std::string first = labels.empty() ? std::string(kDirectoryFile) : labels.front().name;
  if (std::string cause = DirectoryCause(labels, dir); !cause.empty()) problem = WriteProblem{first, cause};
  for (std::size_t k = 0; !problem && k < labels.size(); ++k) {
    std::string cause = CauseAtName(dir, DiskNameOf(labels[k], files), labels[k].replaces);
    if (!cause.empty()) problem = WriteProblem{labels[k].name, cause};
  }
  if (!problem) {
    const auto existing = files.Resolve(kDirectoryFile);
    std::string cause = CauseAtName(dir, existing.value_or(kDirectoryFile), true);
    if (!cause.empty()) problem = WriteProblem{kDirectoryFile, cause};
  }
  ::close(dir);
  return problem;
}

CommitOutcome CommitLabels(std::vector<LabelToWrite>& labels, LabelNames& names, host::DosFiles& files,
                           int directoryFd) {
  return Commit(labels, names, files, directoryFd).Run();
}

}  // namespace pronset::csv
