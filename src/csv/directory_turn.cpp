/*
 * Gates a run on the directory lock and on the undoing of an unfinished import, and turns both
 * results into report lines. The descriptor that recovery works on comes from the lock, so the
 * lock is tested first.
 */
#include "csv/directory_turn.h"

#include "csv/import_journal.h"
#include "csv/messages.h"

namespace pronset::csv {

bool TakeDirectoryTurn(host::DirectoryLock& lock, std::ostream& report) {
  if (!lock.Held()) {
    ReportError(report, "the working directory cannot be opened to take its lock");
    return false;
  }
  const Recovery recovery = RecoverDirectory(lock.DirectoryFd());
  // Recovery keeps the journal when a name is in this list, so stopping here leaves the next run
  // able to try again.
  if (!recovery.failed.empty()) {
    std::string names;
    for (const std::string& name : recovery.failed) names += (names.empty() ? "" : ", ") + name;
    ReportError(report, "an import that did not finish could not be undone: " + names +
                            " could not be put back; nothing else done");
    return false;
  }
  if (recovery.undone) {
    report << kProgramName << ": an import that did not finish was undone: " << Counted(recovery.removed, "new file")
           << " removed, " << Counted(recovery.restored, "file") << " put back\n";
  }
  return true;
}

}  // namespace pronset::csv
