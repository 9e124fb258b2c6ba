#pragma once
#include "host/host.h"
#include "state/program.h"

namespace pronset {

// Runs the label program from start-up; returns its exit code.
int RunPronset4(Program& p);
int RunPronset4(host::Host& host);

}  // namespace pronset
