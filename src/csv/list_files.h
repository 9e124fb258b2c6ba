#pragma once
// The CSV list itself: a file named on the command line (any path), or
// standard input and output for "-".
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "host/dos_files.h"

namespace pronset::csv {

// The whole list; nothing, and the reason in `error`, when it cannot be read.
std::optional<std::string> ReadList(const std::string& path, std::istream& standardInput, std::string& error);

// Why the export may not write to `path` in the label directory `files`
// (the suite's rule for output files, with the printer file SETUP.DAT
// names protected too); the empty text when it may.
std::string ExportRefusal(const std::string& path, host::DosFiles& files);

// Writes the list whole: to a temporary file beside it, renamed over the
// old one when complete. False, and the reason with its cause in `error`,
// when it fails; an old file is then left as it was.
bool WriteList(const std::string& path, const std::string& bytes, std::ostream& standardOutput, std::string& error);

}  // namespace pronset::csv
