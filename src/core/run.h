#pragma once
#include "host/host.h"
#include "state/program.h"

namespace pronset {

// The exit code of a start without SETUP.DAT ("PROGRAM ABORTED...").
constexpr int kNoSettingsExitCode = 1;

// Runs the label program from start-up; returns its exit code.
int RunPronset4(Program& p);
int RunPronset4(host::Host& host);

}  // namespace pronset
