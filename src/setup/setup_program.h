#pragma once
// The setup program: its state, how it ends, and the whole run.
#include <string>

#include "host/host.h"
#include "setup/setup_values.h"

namespace setup {

struct SetupProgram {
  explicit SetupProgram(host::Host& h) : host(h) {}
  host::Host& host;
  SetupValues Values;
};

// Thrown when the settings file cannot be read or written: the program
// stops at once, and the report says what went wrong where.
struct SetupFailure {
  std::string report;
};

constexpr int kSetupExitCode = 0;
constexpr int kFailureExitCode = 1;

struct SetupEnd {
  int exitCode = kSetupExitCode;
  std::string errorReport;  // empty unless the program stopped on a failure
};

// Runs the setup program from its start to one of its exits. The error
// report is for the caller to show once the terminal is given back.
SetupEnd RunSetup(host::Host& host);

}  // namespace setup
