#pragma once
// pronset4-preview --print: the run's PDF sent to a CUPS queue instead of
// written to a file, and --list-printers.
#include <ostream>

#include "preview/options.h"
#include "preview/page_model.h"
#include "preview/paper.h"
#include "render/queue_print.h"

namespace preview {

// Where the inked characters and bit images of `page` lie on its sheet.
render::TextBox TextBoxOf(const Page& page, const PaperLayout& layout);

// "pronset4-preview: PRINT": the job's title, the input without its folder.
std::string JobTitle(const Options& options);

// Renders the pages as RunPreview does and sends the PDF to the queue;
// the job's line ("sent to Office as job 42") goes to `out`. Returns 0
// only when the server took the job, else 1 after one line on `messages`
// (RunPreview's code when the rendering failed).
int PrintPreview(const Options& options, std::ostream& out, std::ostream& messages, bool terminal);

}  // namespace preview
