#include "core/run.h"

#include "core/click_actions.h"
#include "core/main_menu.h"
#include "core/startup.h"
#include "filing/filing_menu.h"
#include "state/control.h"

namespace pronset {

namespace {

// Leaves: always: to the next screen, or the program ends.
[[noreturn]] void RunScreen(Program& p, Screen screen) {
  switch (screen) {
    case Screen::FilingMenu:
      FilingMenu(p);
      break;
    case Screen::MainMenu:
      break;
  }
  MainMenu(p);
}

// Runs screens one after the other: each ends by naming the next.
// Leaves: always: by ProgramEnd (the exit screen, the start without
// settings) or host::Terminated (a terminating signal, at any wait).
[[noreturn]] void Dispatch(Program& p) {
  Screen next = Screen::MainMenu;
  try {
    FirstScreen(p);
  } catch (const GoTo& go) {
    next = go.screen;
  }
  for (;;) {
    try {
      RunScreen(p, next);
    } catch (const GoTo& go) {
      next = go.screen;
    }
  }
}

}  // namespace

int RunPronset4(Program& p) {
  HandInClickActions(p);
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
