#pragma once
// The CSV list itself: a file named on the command line (any path), or
// standard input and output for "-".
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace pronset::csv {

// The whole list; nothing, and the reason in `error`, when it cannot be read.
std::optional<std::string> ReadList(const std::string& path, std::istream& standardInput, std::string& error);

// A name the output must not take: a label file, LABEL.DAT, SETUP.DAT or
// PRONSET4.HLP (in any case), which an export would destroy.
bool IsProgramFileName(const std::string& path);

// Writes the list whole: to a temporary file beside it, renamed over the
// old one when complete. False, and the reason in `error`, when it fails;
// an old file is then left as it was.
bool WriteList(const std::string& path, const std::string& bytes, std::ostream& standardOutput, std::string& error);

}  // namespace pronset::csv
