#pragma once
// The real host: the PC's screen, keyboard, mouse, clock and speaker on a
// Linux terminal through ncursesw. The program draws into the in-memory
// console; the terminal is brought up to date at every wait and every poll
// of the keyboard or mouse, sending only the cells that changed.
//
// Input is drained into a queue of PC key bytes and a mouse button state
// whenever the host is called, so nothing typed or clicked is lost. While
// the terminal is smaller than 80 x 25 it shows a notice instead of the
// screen, and the waits (key read, delay, tone) hold until it is large
// enough again; keys typed meanwhile are dropped, but Ctrl-C or q ends the
// program (QuitAtNotice). A terminal too small at start-up is first asked
// to make itself 80 x 25.
//
// SIGTERM, SIGHUP, SIGQUIT and SIGINT only raise a flag; the next call that
// waits or polls throws Terminated. The caller restores the terminal and
// re-raises the signal with its default action.
#include <memory>

#include "host/clock.h"
#include "host/cups_routed_port.h"
#include "host/host.h"
#include "host/keyboard.h"
#include "host/mouse.h"

namespace host {

struct Terminated {
  int signal;
};

// Thrown by the next call that waits or polls after the user ended the
// program at the small-terminal notice. The caller restores the terminal as
// after a signal and ends with exit code 1.
struct QuitAtNotice {};

class TerminalHost final : public Keyboard, public Mouse, public Clock, public Speaker {
 public:
  // Starts curses and installs the signal handlers; throws
  // std::runtime_error when the terminal cannot be used. Ports bound to
  // sheet printers are made by `sheetPrinters` (none: they go nowhere).
  explicit TerminalHost(SheetPrinterMaker sheetPrinters = {});
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // The console, this host as keyboard, mouse, clock and speaker, the DOS
  // files of the current directory and the printer port.
  Host& GetHost();

  // Holds while the terminal is too small, so a program started in one
  // reads and writes nothing before its screen can be seen. Throws
  // QuitAtNotice when the user ends the program at the notice.
  void WaitUntilLargeEnough();

  // Gives the terminal back (once; later calls do nothing), with the last
  // screen drawn in full first, so a terminal without an alternate screen
  // is left as it shows. On a terminal with one, the rows of the last screen
  // that show anything are printed on the normal screen, so the program's
  // last words stay readable. Afterwards the host no longer touches the
  // terminal: delays still wait, ReadKey throws std::logic_error.
  void Restore();
  // The same with the screen cleared and nothing of it printed: after a
  // terminating signal, after a quit at the notice, and for a program whose
  // last screen holds nothing to keep.
  void RestoreCleared();

  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  std::uint8_t ReadLineKey() override;

  bool DriverPresent() override;
  MouseRegisters Call(MouseRegisters in) override;
  void BeginWait(int guardMs) override;

  void Delay(int ms) override;

  void Tone(int hz, int ms) override;
  void NoSound() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
