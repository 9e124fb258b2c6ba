#include "csv/import_journal.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "host/directory_handle.h"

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

// Undoes the entries: the replaced files back under their names, then
// every name of a new file removed. Counts into `recovery`.
void Undo(const host::DirectoryHandle& dir, const std::vector<JournalEntry>& entries, Recovery& recovery) {
  std::set<std::uint64_t> ours;
  for (const JournalEntry& entry : entries) ours.insert(entry.inode);
  for (const JournalEntry& entry : entries) {
    if (entry.kept.empty()) continue;
    const auto kept = dir.Status(entry.kept);
    if (!kept) continue;  // never replaced
    const auto now = dir.Status(entry.target);
    const bool replaced = !now || now->inode != kept->inode;
    if (dir.Rename(entry.kept, entry.target) != 0) {
      recovery.failed.push_back(entry.target);
    } else if (replaced) {
      ++recovery.restored;
    }
  }
  for (const host::NamedFile& file : dir.PlainFiles()) {
    if (!ours.contains(file.inode)) continue;
    if (dir.Remove(file.name) == 0 && !file.name.starts_with(kHelperPrefix)) ++recovery.removed;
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
  const host::DirectoryHandle dir(directoryFd);
  Recovery recovery;
  if (const auto journal = dir.Read(kJournalName)) {
    if (const auto entries = ParseJournal(*journal)) {
      Undo(dir, *entries, recovery);
      recovery.undone = true;
    }
  }
  if (!recovery.failed.empty()) return recovery;  // the journal and the kept bytes stay for another try
  // A journal cut off before its end was written before any file was put
  // in place: only helper files are left, and they go with it. The journal
  // goes last, once the rest is on disk.
  bool any = false;
  for (const host::NamedFile& file : dir.PlainFiles()) {
    if (!file.name.starts_with(kHelperPrefix) || file.name == kJournalName) continue;
    any = dir.Remove(file.name) == 0 || any;
  }
  if (!recovery.undone && !any && !dir.Status(kJournalName)) return recovery;
  dir.SyncEntries();
  dir.Remove(kJournalName);
  dir.SyncEntries();
  return recovery;
}

}  // namespace pronset::csv
