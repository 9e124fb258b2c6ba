#include "csv/label_store.h"

#include "labelfile/label_format.h"

namespace pronset::csv {

std::vector<std::string> FindLabelNames(host::DosFiles& files) {
  std::vector<std::string> names;
  for (std::string name = files.FindFirst(kLabelPattern); !name.empty(); name = files.FindNext()) {
    names.push_back(name.substr(0, kLongestListedName));
  }
  return names;
}

std::vector<std::string> ScanEntries(host::DosFiles& files) { return DirectoryEntries(FindLabelNames(files)); }

std::string DirectoryFileBytes(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& line : DirectoryFileLines(entries)) bytes += line + "\r\n";
  return bytes;
}

}  // namespace pronset::csv
