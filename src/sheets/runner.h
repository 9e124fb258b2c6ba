#pragma once
// One run of pronset4-sheets: templates read, labels chosen and read, the
// sheets laid out, drawn and written, or the templates listed, the
// calibration sheet written, a calibration stored. What went wrong is told
// in one line each on `messages`.
#include <functional>
#include <ostream>

#include "sheets/options.h"
#include "sheets/sheet_layout.h"

namespace sheets {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // nothing to print, a file not read or written
inline constexpr int kExitUsage = 2;   // a wrong command line: an unknown template, say

// Sees each page that goes into the PDF, on a sheet of `width` x `height`
// points: the labels on it (none on the calibration sheet).
using PageWatch = std::function<void(const SheetPage& page, double width, double height)>;

// The exit code of the run; `out` takes the list of templates.
int RunSheets(const Options& options, std::ostream& out, std::ostream& messages, const PageWatch& watch = {});

}  // namespace sheets
