#pragma once
#include "state/program.h"
#include "host/host.h"

namespace pronset {

// Runs the label program from start-up; returns its exit code.
int RunPronset4(Program& p);
int RunPronset4(host::Host& host);

}  // namespace pronset
