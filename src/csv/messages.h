#pragma once
// How pronset4-csv speaks on standard error.
#include <ostream>
#include <string>

namespace pronset::csv {

inline constexpr const char* kProgramName = "pronset4-csv";

constexpr int kExitOk = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

// One line "pronset4-csv: what"; gives the error exit code.
inline int ReportError(std::ostream& out, const std::string& what) {
  out << kProgramName << ": " << what << "\n";
  return kExitError;
}

// "1 label", "2 labels".
inline std::string Counted(long count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace pronset::csv
