#pragma once
// pronset4-sheets --print: the run's PDF sent to a CUPS queue instead of
// written to a file.
#include <ostream>
#include <string>

#include "render/queue_print.h"
#include "sheets/options.h"
#include "sheets/sheet_layout.h"

namespace sheets {

// Where the text of the labels on `page` lies on the sheet.
render::TextBox TextBoxOf(const SheetPage& page);

// "pronset4-sheets: 5160, all labels", "pronset4-sheets: 5160, SMITH JONES",
// "pronset4-sheets: 5160, calibration": the job's title.
std::string JobTitle(const Options& options);

// Lays out and draws the sheets as RunSheets does and sends the PDF to the
// queue; the job's line ("sent to Office as job 42") goes to `out`.
// Returns RunSheets' code, or 1 after one line on `messages` when the
// queue cannot take the job or the server did not take it.
int PrintSheets(const Options& options, std::ostream& out, std::ostream& messages);

}  // namespace sheets
