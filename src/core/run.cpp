#include "core/run.h"

#include "core/control.h"
#include "core/main_menu.h"
#include "core/startup.h"

namespace pronset {

namespace {

// Runs screens one after the other: each ends by naming the next.
[[noreturn]] void Dispatch(Program& p) {
  try {
    FirstScreen(p);
  } catch (const GoTo&) {
  }
  for (;;) {
    try {
      MainMenu(p);
    } catch (const GoTo&) {
    }
  }
}

}  // namespace

int RunPronset4(Program& p) {
  try {
    StartUp(p);
    Dispatch(p);
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  }
}

int RunPronset4(host::Host& host) {
  Program p(host);
  return RunPronset4(p);
}

}  // namespace pronset
