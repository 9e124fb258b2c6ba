#pragma once
// The sheets that pronset4-sheets knows without any template file: the
// most used A4 and US Letter labels, from their makers' published sizes.
#include <vector>

#include "sheets/sheet_template.h"

namespace sheets {

// Every built-in sheet, equivalents (the same sheet sold under another
// part number) included.
std::vector<SheetTemplate> BuiltinTemplates();

}  // namespace sheets
