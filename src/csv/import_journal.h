#pragma once
// The record an import keeps in the label directory while it puts its
// files in place, so that an import cut short (killed, a power cut) can be
// undone by the next run. The journal and the files it names are hidden
// (their names start with a dot), so the label program never lists them,
// and they are not named as the temporary files its start-up removes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pronset::csv {

// Every helper file of an import starts with this; the journal is one.
inline constexpr std::string_view kHelperPrefix = ".pronset4-csv.";
inline constexpr const char* kJournalName = ".pronset4-csv.journal";

// One file the import puts in place: written under `temporary`, moved to
// its label name; for one that replaces a file, the old file is first
// linked under `kept`.
struct JournalEntry {
  std::uint64_t inode = 0;  // the new file's, which it keeps under every name
  std::string temporary;
  std::string target;  // the name on disk it replaces (empty for a new file)
  std::string kept;    // where the replaced file's bytes wait until the end (empty for a new file)
};

// The journal's bytes: a line per entry, names in hexadecimal, and an end line.
std::string JournalBytes(const std::vector<JournalEntry>& entries);

// The entries of a whole journal; nothing when it was cut off before its end line.
std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view bytes);

struct Recovery {
  bool undone = false;              // a whole journal was found and undone
  int removed = 0;                  // new files removed
  int restored = 0;                 // replaced files put back
  std::vector<std::string> failed;  // names that could not be put back
};

// Puts the directory `directoryFd` back as it was before an import whose
// journal is there, then removes every helper file. The caller holds the
// directory's lock.
Recovery RecoverDirectory(int directoryFd);

}  // namespace pronset::csv
