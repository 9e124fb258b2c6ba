#pragma once
// One run of pronset4-sheets: templates read, labels chosen and read, the
// sheets laid out, drawn and written, or the templates listed, the
// calibration sheet written, a calibration stored. What went wrong is told
// in one line each on `messages`.
#include <ostream>

#include "sheets/options.h"

namespace sheets {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // nothing to print, a file not read or written
inline constexpr int kExitUsage = 2;   // a wrong command line: an unknown template, say

// The exit code of the run; `out` takes the list of templates.
int RunSheets(const Options& options, std::ostream& out, std::ostream& messages);

}  // namespace sheets
