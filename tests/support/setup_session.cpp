/*
 * Runs the setup program to its end and returns its exit code and error report, or an empty result
 * when ScriptExhausted stops it.
 */
#include "support/setup_session.h"

#include "setup/setup_program.h"

namespace testing_support {

SetupRun RunSetupProgram(ScriptedHost& host) { return RunSetupProgram(host.GetHost()); }

SetupRun RunSetupProgram(host::Host& host) {
  try {
    const setup::SetupEnd end = setup::RunSetup(host);
    return SetupRun{end.exitCode, end.errorReport};
  } catch (const ScriptExhausted&) {
    return SetupRun{};
  }
}

}  // namespace testing_support
