#pragma once
// One run of pronset4-preview: the stream read, the pages interpreted,
// drawn and written, and what went wrong told in one line on `messages`.
#include <ostream>

#include "preview/options.h"

namespace preview {

// `terminal`: the messages go to a terminal, so a long run shows its progress there.
// Returns the exit code: 0 done, 1 a file could not be read or written or
// the pages asked for are not in the document.
int RunPreview(const Options& options, std::ostream& messages, bool terminal);

}  // namespace preview
