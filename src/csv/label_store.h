#pragma once
// The label files of the working directory as the companion programs see
// them, through the host's DOS file services: the names a scan finds,
// "LABEL.DAT" written as the label program's scan writes it.
#include <string>
#include <vector>

#include "host/dos_files.h"
#include "labelfile/label_scan.h"

namespace pronset::csv {

// The bytes of "LABEL.DAT" for those entries.
std::string DirectoryFileBytes(const std::vector<std::string>& entries);

}  // namespace pronset::csv
