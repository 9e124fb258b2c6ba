/*
 * Records the latest stop signal in a flag that the program polls, and later ends the process
 * through that signal's default action.
 */
#include "render/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace render {

namespace {

volatile std::sig_atomic_t noted = 0;

void Note(int signal) { noted = signal; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignal() { return noted; }

void EndByStopSignal() {
  // Without a noted signal the program ends as if by SIGTERM.
  const int signal = noted != 0 ? static_cast<int>(noted) : SIGTERM;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  raise(signal);
  // Reached only if raise did not end the process; SIGINT then gives 130.
  std::_Exit(128 + signal);
}

}  // namespace render
