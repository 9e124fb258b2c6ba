#include "csv/label_commit.h"

#include <cerrno>

#include "csv/failure_cause.h"
#include "csv/import_journal.h"
#include "csv/label_store.h"
#include "host/cp437.h"
#include "host/directory_handle.h"
#include "labelfile/label_format.h"

namespace pronset::csv {

namespace {

// What stands under a name and keeps a file from being written there;
// empty when nothing does. `replacing`: a plain file there is replaced.
std::string CauseAtName(const host::DirectoryHandle& dir, const std::string& diskName, bool replacing) {
  const auto status = dir.Status(diskName);
  if (!status) return {};
  switch (status->kind) {
    case host::EntryKind::kSymbolicLink:
      return "a symbolic link";
    case host::EntryKind::kFifo:
      return "a FIFO";
    case host::EntryKind::kDirectory:
      return replacing ? "a directory" : "";
    case host::EntryKind::kOther:
      return "not a plain file";
    case host::EntryKind::kPlainFile:
      break;
  }
  if (replacing && !status->ownerWritable) return "a read-only file";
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
std::string DirectoryCause(const std::vector<LabelToWrite>& labels, const host::DirectoryHandle& dir) {
  if (const int error = dir.WriteAccess(); error != 0) return CauseOf(error);
  const auto room = dir.Room();
  if (!room || room->blockSize == 0) return {};
  std::uint64_t blocks = 2;  // the journal and LABEL.DAT
  for (const LabelToWrite& label : labels) blocks += (label.bytes.size() + room->blockSize - 1) / room->blockSize;
  if (room->freeBlocks < blocks) return CauseOf(ENOSPC);
  if (room->freeInodes && *room->freeInodes < labels.size() + 2) return CauseOf(ENOSPC);
  return {};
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

  // True when `error` is 0; else keeps it as the commit's failure.
  bool Succeeded(int error) {
    if (error != 0) error_ = error;
    return error == 0;
  }

  // A new hidden file holding `bytes` (with the mode of `modeOf` when it
  // names a file); its entry for the journal. False when it failed.
  bool CreateTemporary(const std::string& bytes, const std::string& modeOf, JournalEntry& entry);

  std::vector<LabelToWrite>& labels_;
  LabelNames& names_;
  host::DosFiles& files_;
  const host::DirectoryHandle dir_;
  int error_ = 0;
  std::vector<JournalEntry> entries_;   // the labels', then LABEL.DAT's
  std::vector<std::string> diskNames_;  // where each label goes
  CommitOutcome outcome_;
};

bool Commit::CreateTemporary(const std::string& bytes, const std::string& modeOf, JournalEntry& entry) {
  entry.temporary = std::string(kHelperPrefix) + "new." + std::to_string(entries_.size());
  return Succeeded(dir_.Create(entry.temporary, bytes, modeOf, &entry.inode));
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
  // One sync puts every temporary file and the journal on disk before any
  // name changes.
  return Succeeded(dir_.Create(kJournalName, JournalBytes(entries_))) && Succeeded(dir_.SyncFileSystem());
}

bool Commit::Place(const JournalEntry& entry, const std::string& diskName, bool replacing) {
  if (replacing) {
    // The old file keeps a second name until the import is whole; one
    // removed meanwhile is simply not there to keep.
    const int linked = dir_.Link(entry.target, entry.kept);
    if (linked != ENOENT && !Succeeded(linked)) return false;
    return Succeeded(dir_.Rename(entry.temporary, diskName));
  }
  error_ = dir_.RenameNoReplace(entry.temporary, diskName);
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
  return Succeeded(dir_.Rewrite(entry.temporary, DirectoryFileBytes(outcome_.directoryEntries))) &&
         Place(entry, entry.target.empty() ? std::string(kDirectoryFile) : entry.target, !entry.target.empty());
}

void Commit::Finish() {
  // The names on disk first; then the journal goes, which makes the import
  // whole; then the kept bytes.
  dir_.SyncEntries();
  dir_.Remove(kJournalName);
  for (const JournalEntry& entry : entries_) {
    if (!entry.kept.empty()) dir_.Remove(entry.kept);
  }
  dir_.SyncEntries();
}

CommitOutcome Commit::Failed(const std::string& name) {
  outcome_.problem = WriteProblem{name, CauseOf(error_)};
  outcome_.notPutBack = RecoverDirectory(dir_.Fd()).failed;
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
  const host::DirectoryHandle dir(files.Directory());
  if (!dir.IsOpen()) {
    return WriteProblem{labels.empty() ? kDirectoryFile : labels.front().name, CauseOf(dir.OpenError())};
  }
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
  return problem;
}

CommitOutcome CommitLabels(std::vector<LabelToWrite>& labels, LabelNames& names, host::DosFiles& files,
                           int directoryFd) {
  return Commit(labels, names, files, directoryFd).Run();
}

}  // namespace pronset::csv
