#pragma once
// Puts the label files of an import in place all or nothing: each is
// written under a hidden temporary name, the lot synced once, then moved to
// its name while a journal records what was created and replaced (the
// replaced files kept under hidden names until the end), and LABEL.DAT is
// rewritten last. A failure or a kill at any point is undone, now or by
// the next run; a power cut leaves the old directory or the whole import.
#include <optional>
#include <string>
#include <vector>

#include "csv/label_mapping.h"
#include "host/dos_files.h"

namespace pronset::csv {

struct LabelToWrite {
  std::string name;       // its DOS name (PC bytes); changed when taken meanwhile
  std::string base;       // the base a numbered name is made from then
  std::string bytes;      // the label file
  bool replaces = false;  // replaces the existing file of exactly that name
};

// Why a file cannot be written: its name (PC bytes) and the cause in a
// few words ("permission denied", "a symbolic link", "no space left").
struct WriteProblem {
  std::string name;
  std::string cause;
};

// The first problem writing the labels and LABEL.DAT would meet, judged
// without writing: the directory's permission and free space, and what
// stands under each name. Both a dry run and the import ask it.
std::optional<WriteProblem> FindWriteProblem(const std::vector<LabelToWrite>& labels, host::DosFiles& files);

struct CommitOutcome {
  std::optional<WriteProblem> problem;        // set when nothing was written
  std::vector<std::string> notPutBack;        // files an undo could not restore
  std::vector<std::size_t> renamed;           // labels whose name was taken meanwhile (their new name in `labels`)
  std::vector<std::string> directoryEntries;  // what LABEL.DAT lists now
};

// Writes the labels as described above, in the directory `directoryFd`
// that `files` works in (its lock held). A name taken since the scan gives
// the next free name from `names`.
CommitOutcome CommitLabels(std::vector<LabelToWrite>& labels, LabelNames& names, host::DosFiles& files,
                           int directoryFd);

}  // namespace pronset::csv
