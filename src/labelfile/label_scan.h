#pragma once
// The label files of a directory as the companion programs find them,
// through the host's DOS file services, in the label program's order.
#include <string>
#include <vector>

#include "host/dos_files.h"

namespace pronset {

// The names the directory search finds for "*.LAB", in the order found.
std::vector<std::string> FindLabelNames(host::DosFiles& files);

// The entries the label program's scan gives for the label files found
// now: the empty entry, then the names in its order.
std::vector<std::string> ScanEntries(host::DosFiles& files);

}  // namespace pronset
