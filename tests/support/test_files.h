#pragma once
// The DOS files of a test's working directory, with faults a test can
// switch on: writes or deletes that fail as on a full disk or a directory
// that cannot be written, and a directory search that reports names in a
// given order.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/dos_files.h"

namespace testing_support {

class TestFiles final : public host::DosFiles {
 public:
  using host::DosFiles::DosFiles;

  // Writes of these names (or of every name) fail and leave the old file.
  void FailWritesOf(const std::string& name) { failingWrites_.insert(*DosName(name)); }
  void FailAllWrites() { allWritesFail_ = true; }
  // Deleting these names fails and leaves the file.
  void FailDeletesOf(const std::string& name) { failingDeletes_.insert(*DosName(name)); }
  // The search reports the names of this list that match, in this order.
  void SearchOrder(std::vector<std::string> names) { searchOrder_ = std::move(names); }

  int Writes(const std::string& name) const;

  bool WriteFile(const std::string& name, const std::string& bytes) override;
  bool DeleteFile(const std::string& name) override;
  std::string FindFirst(const std::string& pattern) override;
  std::string FindNext() override;

 private:
  bool allWritesFail_ = false;
  std::set<std::string> failingWrites_;
  std::set<std::string> failingDeletes_;
  std::vector<std::string> writes_;
  std::optional<std::vector<std::string>> searchOrder_;
  std::vector<std::string> found_;
  std::size_t next_ = 0;
};

}  // namespace testing_support
