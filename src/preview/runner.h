#pragma once
// One run of pronset4-preview: the stream read, the pages interpreted,
// drawn and written, and what went wrong told in one line on `messages`.
#include <functional>
#include <ostream>

#include "preview/options.h"
#include "preview/page_model.h"
#include "preview/paper.h"

namespace preview {

// More pictures than this are refused without --force: they fill a disk.
inline constexpr int kMaxPictures = 10000;
// The face of NLQ text; characters it lacks are drawn in the draft face.
inline constexpr const char* kLetterQualityFamily = "Liberation Mono";

// `terminal`: the messages go to a terminal, so a long run shows its progress there.
// Returns the exit code: 0 done (warnings, one line each, do not change
// it), 1 a file could not be read or written, the file is no printer
// stream, or the pages or jobs asked for are not in the document.
// `watch`, when given, sees every page that goes into the PDF, on its sheet.
using PageWatch = std::function<void(const Page&, const PaperLayout&)>;
int RunPreview(const Options& options, std::ostream& messages, bool terminal, const PageWatch& watch = {});

}  // namespace preview
