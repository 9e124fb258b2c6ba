#pragma once
// The setup program on a scripted host, for behaviour tests.
#include <optional>
#include <string>

#include "host/host.h"
#include "support/scripted_host.h"

namespace testing_support {

struct SetupRun {
  std::optional<int> exitCode;  // nothing when the script ran out while the program waited
  std::string errorReport;
};

// Runs the setup program from its start.
SetupRun RunSetupProgram(ScriptedHost& host);
// The same on a host bundle the test made, e.g. with files that fail.
SetupRun RunSetupProgram(host::Host& host);

}  // namespace testing_support
