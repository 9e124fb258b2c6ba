#pragma once
// Interruption by SIGINT, SIGTERM or SIGHUP, noted instead of ending the
// program at once: a program that writes output files checks between
// pages, discards what it had begun and then ends as the signal would
// have ended it, so that nothing half-written remains.
namespace render {

// Notes the three signals from now on.
void CatchStopSignals();

// The signal noted, 0 while none came.
int StopSignal();

// Ends the program by the signal noted, as its default action does.
[[noreturn]] void EndByStopSignal();

}  // namespace render
