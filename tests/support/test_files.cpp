/*
 * Puts chosen failures, a write log and a fixed search order in front of the DosFiles operations,
 * which do the work when none of these applies. The log and the failure sets go by the DOS form of
 * a name, so spellings with the same DOS form count as one file.
 */
#include "support/test_files.h"

#include <algorithm>

#include "host/dos_wildcard.h"

namespace testing_support {

namespace {
std::string DosFormOf(const std::string& name) { return host::DosFiles::DosName(name).value_or(name); }
}  // namespace

int TestFiles::Writes(const std::string& name) const {
  return static_cast<int>(std::count(writes_.begin(), writes_.end(), DosFormOf(name)));
}

bool TestFiles::WriteFile(const std::string& name, const std::string& bytes) {
  // Logged before the failure check, so Writes counts refused attempts too.
  writes_.push_back(DosFormOf(name));
  if (allWritesFail_ || failingWrites_.count(DosFormOf(name)) != 0) return false;
  return host::DosFiles::WriteFile(name, bytes);
}

bool TestFiles::DeleteFile(const std::string& name) {
  if (failingDeletes_.count(DosFormOf(name)) != 0) return false;
  return host::DosFiles::DeleteFile(name);
}

std::string TestFiles::FindFirst(const std::string& pattern) {
  if (!searchOrder_) return host::DosFiles::FindFirst(pattern);
  found_.clear();
  next_ = 0;
  // Matches keep the order of searchOrder_ and are not looked up on disk; FindNext ends the search
  // with an empty string.
  for (const std::string& name : *searchOrder_) {
    if (host::MatchesDosPattern(pattern, name)) found_.push_back(name);
  }
  return FindNext();
}

std::string TestFiles::FindNext() {
  if (!searchOrder_) return host::DosFiles::FindNext();
  return next_ < found_.size() ? found_[next_++] : std::string();
}

}  // namespace testing_support
