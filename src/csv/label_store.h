#pragma once
// The label files of the working directory as the companion programs see
// them, through the host's DOS file services: the names a scan finds,
// "LABEL.DAT" written as the label program's scan writes it, and a set of
// writes that can be undone as a whole.
#include <optional>
#include <string>
#include <vector>

#include "host/dos_files.h"
#include "labelfile/label_scan.h"

namespace pronset::csv {

// The bytes of "LABEL.DAT" for those entries.
std::string DirectoryFileBytes(const std::vector<std::string>& entries);

// The whole content of an existing plain file, found without regard to case.
std::optional<std::string> ReadFileBytes(host::DosFiles& files, const std::string& name);

// Writes files one by one, remembering what each replaced, so that Undo
// puts back the files as they were before the first write.
class WriteJournal {
 public:
  explicit WriteJournal(host::DosFiles& files) : files_(files) {}

  // Writes a file whole; false when it could not be written (then it is
  // as it was). `replacing` says whether a file of the name may be there:
  // only then is its content kept for Undo (and looked for at all, which
  // spares a search of the whole directory for each new file).
  bool Write(const std::string& name, const std::string& bytes, bool replacing);

  // Removes the files written that were new and restores the replaced
  // ones, last first. The names it could not put back.
  std::vector<std::string> Undo();

 private:
  struct Done {
    std::string name;
    std::optional<std::string> before;  // nothing: the file was new
  };
  host::DosFiles& files_;
  std::vector<Done> done_;
};

}  // namespace pronset::csv
