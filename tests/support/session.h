#pragma once
// A label program on a scripted host, with the files of a working
// directory, for behaviour tests.
#include <optional>
#include <string>
#include <vector>

#include "core/click_actions.h"
#include "state/control.h"
#include "state/program.h"
#include "support/scripted_host.h"

namespace testing_support {

inline const std::vector<std::string> kDefaultSetup = {"LPT1", "COLOR", "1", "YES", "1", "SINGLE"};

enum class Outcome { Returned, WentToMainMenu, WentToFilingMenu, Ended, ScriptUsedUp };

class Session {
 public:
  explicit Session(bool mouse = false, bool withFiles = true) : host(mouse), program(host.GetHost()) {
    pronset::HandInClickActions(program);
    if (withFiles) {
      host.PutFile("SETUP.DAT", SetupFile(kDefaultSetup));
      host.PutFile("PRONSET4.HLP", "Help text\r\n");
    }
  }

  // Start values and the window table, for calling operations directly.
  Session& Prepared();

  // Calls one operation of the program and tells how it ended.
  template <class Operation>
  Outcome Call(Operation&& operation) {
    try {
      operation();
      return Outcome::Returned;
    } catch (const pronset::GoTo& go) {
      return go.screen == pronset::Screen::FilingMenu ? Outcome::WentToFilingMenu : Outcome::WentToMainMenu;
    } catch (const pronset::ProgramEnd& end) {
      exitCode = end.exitCode;
      return Outcome::Ended;
    } catch (const ScriptExhausted&) {
      return Outcome::ScriptUsedUp;
    }
  }

  // Runs the program from start-up with the script given so far.
  std::optional<int> Run() { return RunLabelProgram(program); }

  // Script that takes the first screen to the main menu: Enter names no
  // label, and Esc at the retrieval menu bypasses to the main menu.
  Session& ToMainMenu() {
    host.Enter().Esc();
    return *this;
  }

  // Text of a screen row from a column, `length` characters long.
  std::string Text(int column, int row, int length) const { return host.Row(row, column, column + length - 1); }

  // Milliseconds of pauses during which `text` stood at (column, row).
  long ShownMs(const std::string& text, int column, int row) const;

  // Index of the first frame showing `text` at (column, row), or -1.
  int FirstFrameShowing(const std::string& text, int column, int row) const;

  // The attribute at (column, row) in the first frame showing `text` there, or 0.
  std::uint8_t AttrWhenShown(const std::string& text, int column, int row) const;

  ScriptedHost host;
  pronset::Program program;
  std::optional<int> exitCode;
};

std::string FrameText(const Frame& frame, int column, int row, int length);

// Milliseconds of those pauses during which `text` stood at (column, row).
long ShownMs(const std::vector<Frame>& frames, const std::string& text, int column, int row);

}  // namespace testing_support
