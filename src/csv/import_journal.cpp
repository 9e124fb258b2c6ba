#include "csv/import_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <sstream>

namespace pronset::csv {

namespace {

constexpr std::string_view kFirstLine = "pronset4-csv journal 1";
constexpr std::string_view kEndLine = "end";

std::string Hex(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "-";  // so that an empty name is a word too
  for (const char c : text) {
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return hex;
}

std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.empty() || hex[0] != '-' || hex.size() % 2 == 0) return std::nullopt;
  std::string text;
  for (std::size_t k = 1; k < hex.size(); k += 2) {
    const std::string digits = hex.substr(k, 2);
    if (digits.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    text.push_back(static_cast<char>(std::stoi(digits, nullptr, 16)));
  }
  return text;
}

std::optional<std::string> ReadWhole(int directoryFd, const char* name) {
  const int fd = ::openat(directoryFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// The names of the directory's entries that are plain files, with their inode.
struct FileSeen {
  std::string name;
  std::uint64_t inode;
};

std::vector<FileSeen> PlainFiles(int directoryFd) {
  std::vector<FileSeen> files;
  const int fd = ::openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return files;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return files;
  }
  while (const dirent* found = ::readdir(dir)) {
    struct stat st {};
    if (::fstatat(directoryFd, found->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    files.push_back({found->d_name, static_cast<std::uint64_t>(st.st_ino)});
  }
  ::closedir(dir);
  return files;
}

void SyncDirectory(int directoryFd) { ::fsync(directoryFd); }

// Undoes the entries: the replaced files back under their names, then
// every name of a new file removed. Counts into `recovery`.
void Undo(int directoryFd, const std::vector<JournalEntry>& entries, Recovery& recovery) {
  std::set<std::uint64_t> ours;
  for (const JournalEntry& entry : entries) ours.insert(entry.inode);
  for (const JournalEntry& entry : entries) {
    if (entry.kept.empty()) continue;
    struct stat st {};
    if (::fstatat(directoryFd, entry.kept.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // never replaced
    struct stat now {};
    const bool replaced =
        ::fstatat(directoryFd, entry.target.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_ino != st.st_ino;
    if (::renameat(directoryFd, entry.kept.c_str(), directoryFd, entry.target.c_str()) != 0) {
      recovery.failed.push_back(entry.target);
    } else if (replaced) {
      ++recovery.restored;
    }
  }
  for (const FileSeen& file : PlainFiles(directoryFd)) {
    if (!ours.contains(file.inode)) continue;
    if (::unlinkat(directoryFd, file.name.c_str(), 0) == 0 && !file.name.starts_with(kHelperPrefix)) {
      ++recovery.removed;
    }
  }
}

}  // namespace

std::string JournalBytes(const std::vector<JournalEntry>& entries) {
  std::string bytes = std::string(kFirstLine) + "\n";
  for (const JournalEntry& entry : entries) {
    bytes += std::to_string(entry.inode) + " " + Hex(entry.temporary) + " " + Hex(entry.target) + " " +
             Hex(entry.kept) + "\n";
  }
  return bytes + std::string(kEndLine) + "\n";
}

std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  std::string line;
  if (!std::getline(in, line) || line != kFirstLine) return std::nullopt;
  std::vector<JournalEntry> entries;
  while (std::getline(in, line)) {
    if (line == kEndLine) return in.peek() == EOF ? std::optional(entries) : std::nullopt;
    std::istringstream words(line);
    JournalEntry entry;
    std::string temporary, target, kept;
    if (!(words >> entry.inode >> temporary >> target >> kept)) return std::nullopt;
    const auto t = FromHex(temporary), g = FromHex(target), k = FromHex(kept);
    if (!t || !g || !k || g->empty() != k->empty()) return std::nullopt;
    entry.temporary = *t;
    entry.target = *g;
    entry.kept = *k;
    entries.push_back(std::move(entry));
  }
  return std::nullopt;
}

Recovery RecoverDirectory(int directoryFd) {
  Recovery recovery;
  if (const auto journal = ReadWhole(directoryFd, kJournalName)) {
    if (const auto entries = ParseJournal(*journal)) {
      Undo(directoryFd, *entries, recovery);
      recovery.undone = true;
    }
  }
  if (!recovery.failed.empty()) return recovery;  // the journal and the kept bytes stay for another try
  // A journal cut off before its end was written before any file was put
  // in place: only helper files are left, and they go with it. The journal
  // goes last, once the rest is on disk.
  bool any = false;
  for (const FileSeen& file : PlainFiles(directoryFd)) {
    if (!file.name.starts_with(kHelperPrefix) || file.name == kJournalName) continue;
    any = ::unlinkat(directoryFd, file.name.c_str(), 0) == 0 || any;
  }
  struct stat st {};
  if (!recovery.undone && !any && ::fstatat(directoryFd, kJournalName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return recovery;
  }
  SyncDirectory(directoryFd);
  ::unlinkat(directoryFd, kJournalName, 0);
  SyncDirectory(directoryFd);
  return recovery;
}

}  // namespace pronset::csv
