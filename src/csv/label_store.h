#pragma once
// The label files of the working directory as the companion programs see
// them, through the host's DOS file services: the names a scan finds,
// "LABEL.DAT" written as the label program's scan writes it.
#include <string>
#include <vector>

#include "host/dos_files.h"

namespace pronset::csv {

// The names the directory search finds for "*.LAB", in the order found.
std::vector<std::string> FindLabelNames(host::DosFiles& files);

// The entries the label program's scan gives for the label files found
// now: the empty entry, then the names in its order.
std::vector<std::string> ScanEntries(host::DosFiles& files);

// The bytes of "LABEL.DAT" for those entries.
std::string DirectoryFileBytes(const std::vector<std::string>& entries);

}  // namespace pronset::csv
