/*
 * Searches for files matching kLabelPattern until an empty name ends the search, cuts each name to
 * kLongestListedName characters and leaves their order to DirectoryEntries.
 */
#include "labelfile/label_scan.h"

#include "labelfile/label_format.h"

namespace pronset {

std::vector<std::string> FindLabelNames(host::DosFiles& files) {
  std::vector<std::string> names;
  for (std::string name = files.FindFirst(kLabelPattern); !name.empty(); name = files.FindNext()) {
    names.push_back(name.substr(0, kLongestListedName));
  }
  return names;
}

std::vector<std::string> ScanEntries(host::DosFiles& files) { return DirectoryEntries(FindLabelNames(files)); }

}  // namespace pronset
