#pragma once
// Non-local transfers of control. A screen that hands control elsewhere
// throws one of these; the dispatcher catches GoTo and runs the named
// screen, the program's entry catches ProgramEnd. Screens never call each
// other to go back, so the stack never grows with the commands given.
namespace pronset {

enum class Screen { MainMenu, FilingMenu };

struct GoTo {
  Screen screen;
};

struct ProgramEnd {
  int exitCode;
};

[[noreturn]] inline void GoToMainMenu() { throw GoTo{Screen::MainMenu}; }
[[noreturn]] inline void GoToFilingMenu() { throw GoTo{Screen::FilingMenu}; }

}  // namespace pronset
