#pragma once
// Where the next job of a sheet printer that continues its sheets starts:
// remembered in a small file of the working directory (NEXTLABL.DAT), one
// line "TEMPLATE TARGET LABEL", so a part-used sheet is not wasted. A
// remembered label counts only for the same template and target; the file
// is replaced whole, under the suite's rule for output files.
#include <string>

namespace sheets {

inline constexpr const char* kNextLabelFile = "NEXTLABL.DAT";

// The label the next job starts on (1 when nothing fitting is remembered).
int ReadNextLabel(const std::string& directory, const std::string& templateKey, const std::string& target);

// Remembers `label` for the template and target; false with `error`.
bool SaveNextLabel(const std::string& directory, const std::string& templateKey, const std::string& target, int label,
                   std::string& error);

}  // namespace sheets
