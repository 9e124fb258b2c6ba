#include "host/terminal_host.h"

#include <errno.h>
#include <fcntl.h>
#include <glob.h>
#include <langinfo.h>
#include <linux/input.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/cp437.h"
#include "host/cups_routed_port.h"
#include "host/dos_files.h"
#include "host/key_mapping.h"
#include "host/text_console.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace host {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kEscDelayMs = 25;
// How long start-up waits for a terminal asked to make itself 80 x 25.
constexpr int kResizeAnswerMs = 500;
// Keys the buffer holds however long the program is busy; past these the
// newest are dropped even while a line is typed.
constexpr std::size_t kKeysHeldAtMost = 4096;
constexpr int kTermSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};

// Set by the handlers. The wake pipe makes a signal that arrives just before
// poll() starts end that poll() all the same.
volatile std::sig_atomic_t g_signal = 0;
volatile std::sig_atomic_t g_resized = 0;
int g_wakeWrite = -1;
struct sigaction g_cursesWinch {};
bool g_instance = false;

void Wake() {
  const int saved = errno;
  if (g_wakeWrite >= 0) {
    const char b = 1;
    [[maybe_unused]] const ssize_t n = write(g_wakeWrite, &b, 1);
  }
  errno = saved;
}

void OnTerminate(int sig) {
  g_signal = sig;
  Wake();
}

// Curses keeps its own SIGWINCH handler to learn of a new size; ours runs it
// and wakes the wait.
void OnResize(int sig, siginfo_t* info, void* context) {
  if (g_cursesWinch.sa_flags & SA_SIGINFO) {
    if (g_cursesWinch.sa_sigaction != nullptr) g_cursesWinch.sa_sigaction(sig, info, context);
  } else if (g_cursesWinch.sa_handler != SIG_DFL && g_cursesWinch.sa_handler != SIG_IGN) {
    g_cursesWinch.sa_handler(sig);
  }
  g_resized = 1;
  Wake();
}

bool CursesHandlesResize() {
  if (g_cursesWinch.sa_flags & SA_SIGINFO) return g_cursesWinch.sa_sigaction != nullptr;
  return g_cursesWinch.sa_handler != SIG_DFL && g_cursesWinch.sa_handler != SIG_IGN;
}

std::optional<NamedKey> NamedKeyFor(wint_t code) {
  switch (code) {
    case KEY_UP:
      return NamedKey::Up;
    case KEY_DOWN:
      return NamedKey::Down;
    case KEY_LEFT:
      return NamedKey::Left;
    case KEY_RIGHT:
      return NamedKey::Right;
    case KEY_HOME:
    case KEY_A1:
      return NamedKey::Home;
    case KEY_END:
    case KEY_C1:
      return NamedKey::End;
    case KEY_PPAGE:
    case KEY_A3:
      return NamedKey::PageUp;
    case KEY_NPAGE:
    case KEY_C3:
      return NamedKey::PageDown;
    case KEY_IC:
      return NamedKey::Insert;
    case KEY_DC:
      return NamedKey::Delete;
    case KEY_ENTER:
      return NamedKey::Enter;
    case KEY_BACKSPACE:
      return NamedKey::Backspace;
    case KEY_BTAB:
      return NamedKey::BackTab;
    default:
      break;
  }
  for (int n = 1; n <= 12; ++n) {
    if (code == static_cast<wint_t>(KEY_F(n))) return FunctionKey(n);
  }
  return std::nullopt;
}

struct ButtonBits {
  std::uint16_t button;
  mmask_t pressed, released, clicked;
};

// The program's buttons; the middle one is none of them.
constexpr ButtonBits kButtons[] = {
    {kLeftButton, BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED},
    {kRightButton, BUTTON3_PRESSED, BUTTON3_RELEASED,
     BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED},
};

int MsUntil(SteadyClock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return ms < 0 ? 0 : static_cast<int>(ms);
}

void SleepPlain(int ms) {
  const auto end = SteadyClock::now() + std::chrono::milliseconds(ms);
  for (auto now = SteadyClock::now(); now < end; now = SteadyClock::now()) {
    poll(nullptr, 0, MsUntil(end - now));
  }
}

}  // namespace

struct TerminalHost::Impl {
  Impl(TerminalHost& self, SheetPrinterMaker sheetPrinters)
      : files("."), printer(files, LoadPortBindings(), std::move(sheetPrinters)), host{console, self,  self,   self,
                                                                                       self,    files, printer} {}

  void Start();
  void InstallSignals();
  void RemoveSignals();
  void Restore(bool afterSignal);
  bool HasAlternateScreen() const;
  long NowMs() const {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started).count());
  }
  std::uint8_t TakeKey(bool wholeLine);

  void CheckSignal() const {
    if (g_signal != 0) throw Terminated{g_signal};
    if (quitAtNotice) throw QuitAtNotice{};
  }
  bool TooSmall() const { return LINES < kScreenRows || COLS < kScreenColumns; }
  void AskForFullSize();
  void Flush();
  void CheckSize();
  void Drain();
  void OnKeyCode(wint_t code);
  void OnChar(wint_t c);
  void OnMouse();
  void Queue(const KeyBytes& key);
  void WaitInput(int timeoutMs);
  void Wait(int ms);
  bool SpeakerSend(int hz);
  struct CellLook {
    attr_t attrs = A_NORMAL;
    short pair = 0;
  };
  CellLook LookOf(std::uint8_t attr);

  TextConsole console;
  DosFiles files;
  RoutedPrinterPort printer;
  Host host;

  SCREEN* screen = nullptr;
  bool active = false;
  bool small = false;
  bool quitAtNotice = false;  // Ctrl-C or q was typed at the notice

  ScreenCells drawn{};
  bool drawnValid = false;
  std::uint64_t drawnChanges = 0;
  int colours = 0;
  ColourPairs pairs{0};
  std::array<std::optional<CellLook>, 256> looks{};

  KeyBuffer keys;
  EscapeReader escapes;
  MouseTracker mouse;
  SteadyClock::time_point started = SteadyClock::now();
  bool mousePresent = false;

  bool speakerTried = false;
  int speakerFd = -1;

  int wakeRead = -1;
  struct sigaction oldTerm[std::size(kTermSignals)]{};
  struct sigaction oldPipe {};
  bool winchInstalled = false;
};

void TerminalHost::Impl::InstallSignals() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create the wake pipe");
  wakeRead = fds[0];
  g_wakeWrite = fds[1];
  g_signal = 0;
  g_resized = 0;

  struct sigaction act {};
  act.sa_handler = OnTerminate;
  sigemptyset(&act.sa_mask);
  for (int sig : kTermSignals) sigaddset(&act.sa_mask, sig);
  act.sa_flags = 0;  // no SA_RESTART: a signal ends poll() at once
  for (std::size_t i = 0; i < std::size(kTermSignals); ++i) {
    sigaction(kTermSignals[i], &act, &oldTerm[i]);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &oldPipe);
}

void TerminalHost::Impl::RemoveSignals() {
  if (winchInstalled) {
    sigaction(SIGWINCH, &g_cursesWinch, nullptr);
    winchInstalled = false;
  }
  for (std::size_t i = 0; i < std::size(kTermSignals); ++i) {
    sigaction(kTermSignals[i], &oldTerm[i], nullptr);
  }
  sigaction(SIGPIPE, &oldPipe, nullptr);
  if (g_wakeWrite >= 0) close(g_wakeWrite);
  g_wakeWrite = -1;
  if (wakeRead >= 0) close(wakeRead);
  wakeRead = -1;
}

void TerminalHost::Impl::Start() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  InstallSignals();

  std::setlocale(LC_ALL, "");
  // The screen is shown in Unicode; a locale without UTF-8 could show
  // neither the frames nor the half blocks.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

  set_escdelay(kEscDelayMs);
  screen = newterm(nullptr, stdout, stdin);
  const char* term = std::getenv("TERM");
  const std::string refusal = std::string("cannot use the terminal (TERM=") + (term ? term : "") + ")";
  if (screen == nullptr) {
    RemoveSignals();
    throw std::runtime_error(refusal);
  }
  // A terminal that cannot place the cursor (TERM=dumb) could show no screen.
  const char* cursorAddress = tigetstr("cup");
  if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<const char*>(-1) || *cursorAddress == '\0') {
    endwin();
    delscreen(screen);
    screen = nullptr;
    RemoveSignals();
    throw std::runtime_error(refusal + ": it cannot place the cursor");
  }
  active = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  set_escdelay(kEscDelayMs);
  curs_set(1);

  if (has_colors() && start_color() == OK) {
    colours = COLORS;
    pairs = ColourPairs(COLOR_PAIRS < 32767 ? COLOR_PAIRS : 32767);
  }

  mmask_t want = 0;
  for (const auto& b : kButtons) want |= b.pressed | b.released | b.clicked;
  mouseinterval(0);
  const mmask_t got = mousemask(want, nullptr);
  mousePresent = got != 0 && has_mouse();

  struct sigaction current {};
  sigaction(SIGWINCH, nullptr, &current);
  g_cursesWinch = current;
  struct sigaction act {};
  act.sa_sigaction = OnResize;
  sigemptyset(&act.sa_mask);
  act.sa_flags = SA_SIGINFO;
  sigaction(SIGWINCH, &act, nullptr);
  winchInstalled = true;

  if (TooSmall()) AskForFullSize();
  CheckSize();
}

// The xterm window operation that many terminals honour: resize the text
// area to 25 rows of 80 columns. A terminal that does it sends SIGWINCH.
void TerminalHost::Impl::AskForFullSize() {
  static constexpr char kResize[] = "\x1b[8;25;80t";
  if (write(STDOUT_FILENO, kResize, sizeof kResize - 1) < 0) return;
  small = true;  // keys typed meanwhile count as typed at the notice
  const auto end = SteadyClock::now() + std::chrono::milliseconds(kResizeAnswerMs);
  for (auto now = SteadyClock::now(); TooSmall() && now < end; now = SteadyClock::now()) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    if (poll(fds, 2, MsUntil(end - now)) < 0 && errno != EINTR) break;
    Drain();
  }
}

bool TerminalHost::Impl::HasAlternateScreen() const {
  const char* enter = tigetstr("smcup");
  return enter != nullptr && enter != reinterpret_cast<const char*>(-1) && *enter != '\0';
}

void TerminalHost::Impl::Restore(bool afterSignal) {
  if (!active) return;
  if (speakerFd >= 0) {
    SpeakerSend(0);
    close(speakerFd);
    speakerFd = -1;
  }
  // The last frame reaches the terminal before curses ends: a terminal
  // without an alternate screen keeps it. After a signal the screen is
  // cleared instead, and nothing of it is printed.
  const bool alternate = HasAlternateScreen();
  if (afterSignal) {
    wclear(stdscr);
    wrefresh(stdscr);
  } else {
    Flush();
  }
  active = false;
  endwin();
  // Curses leaves the cursor on the bottom row; on a screen that stays, what
  // is printed next (the shell's prompt, a note on standard error) follows
  // the program's last words instead, where its own cursor stood.
  if (!afterSignal && !alternate) {
    if (const char* move = tigetstr("cup"); move != nullptr && move != reinterpret_cast<const char*>(-1)) {
      const int row = std::clamp(console.CursorRow(), 1, kScreenRows);
      const int column = std::clamp(console.CursorColumn(), 1, kScreenColumns);
      putp(tiparm(move, row - 1, column - 1));
      std::fflush(stdout);
    }
  }
  delscreen(screen);
  screen = nullptr;
  printer.Flush();
  RemoveSignals();
  // On the normal screen of a terminal with an alternate one, the last
  // words are printed again; without one, they already stand there.
  if (!afterSignal && alternate) {
    const std::string text = ScreenTextForExit(console.Cells(), console.CursorColumn(), console.CursorRow());
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  std::fflush(stdout);
}

TerminalHost::Impl::CellLook TerminalHost::Impl::LookOf(std::uint8_t attr) {
  if (looks[attr]) return *looks[attr];
  const TerminalColour tc = MapAttribute(attr, colours);
  CellLook look;
  if (tc.bold) look.attrs |= A_BOLD;
  if (tc.reverse) look.attrs |= A_REVERSE;
  if (tc.fg >= 0) {
    const ColourPairs::Pair p = pairs.For(tc.fg, tc.bg);
    if (p.fresh) init_pair(static_cast<short>(p.number), static_cast<short>(tc.fg), static_cast<short>(tc.bg));
    look.pair = static_cast<short>(p.number);
  }
  looks[attr] = look;
  return look;
}

void TerminalHost::Impl::CheckSize() {
  small = TooSmall();
  wclear(stdscr);
  drawnValid = false;
  if (small) {
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    int row = 0;
    for (const std::string& line : SmallTerminalNotice(COLS)) {
      if (row < LINES) mvwaddnstr(stdscr, row++, 0, line.c_str(), static_cast<int>(line.size()));
    }
    wrefresh(stdscr);
    return;
  }
  Flush();
}

void TerminalHost::Impl::Flush() {
  if (!active || small) return;
  if (drawnValid && console.ChangeCount() == drawnChanges) return;
  const ScreenCells& cells = console.Cells();
  std::vector<CellSpan> spans;
  if (drawnValid) {
    spans = ChangedSpans(drawn, cells);
  } else {
    for (int r = 0; r < kScreenRows; ++r) spans.push_back({r, 0, kScreenColumns - 1});
  }
  cchar_t line[kScreenColumns];
  for (const CellSpan& s : spans) {
    int n = 0;
    for (int c = s.first; c <= s.last; ++c, ++n) {
      const Cell& cell = cells[s.row][c];
      const CellLook look = LookOf(cell.attr);
      const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      setcchar(&line[n], text, look.attrs, look.pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, s.row, s.first, line, n);
  }
  drawn = cells;
  drawnValid = true;
  drawnChanges = console.ChangeCount();
  int column = console.CursorColumn(), row = console.CursorRow();
  if (column < 1) column = 1;
  if (column > kScreenColumns) column = kScreenColumns;
  if (row < 1) row = 1;
  if (row > kScreenRows) row = kScreenRows;
  wmove(stdscr, row - 1, column - 1);
  wrefresh(stdscr);
}

void TerminalHost::Impl::Queue(const KeyBytes& key) {
  if (key.count == 0) return;
  // At the notice a key is no key of the program's: it is dropped, or it
  // ends the program.
  if (small) {
    if (EndsProgramAtNotice(key)) quitAtNotice = true;
    return;
  }
  // Typing lets go of a button whose release the terminal never sent.
  mouse.KeyTyped();
  if (keys.Keys() < kKeysHeldAtMost) keys.Push(key);
}

void TerminalHost::Impl::OnChar(wint_t c) { Queue(escapes.Feed(static_cast<char32_t>(c))); }

void TerminalHost::Impl::OnKeyCode(wint_t code) {
  if (code == KEY_MOUSE) {
    Queue(escapes.End());
    OnMouse();
  } else if (code == KEY_RESIZE) {
    Queue(escapes.End());
    CheckSize();
  } else {
    // An Esc right before a key ncurses decoded was that key's Alt.
    escapes.KeyDecoded();
    if (const auto named = NamedKeyFor(code)) Queue(KeyBytesForKey(*named));
  }
}

void TerminalHost::Impl::OnMouse() {
  MEVENT ev{};
  if (getmouse(&ev) != OK) return;
  // While the notice stands nothing on the screen can be aimed at: the
  // events count as outside it.
  const int column = small ? 0 : ev.x + 1;
  const int row = small ? 0 : ev.y + 1;
  for (const auto& b : kButtons) {
    const long now = NowMs();
    if (ev.bstate & b.pressed) mouse.Event(b.button, MouseAction::Press, column, row, now);
    if (ev.bstate & b.clicked) mouse.Event(b.button, MouseAction::Click, column, row, now);
    if (ev.bstate & b.released) mouse.Event(b.button, MouseAction::Release, column, row, now);
  }
}

void TerminalHost::Impl::Drain() {
  if (!active) return;
  char buf[64];
  while (read(wakeRead, buf, sizeof buf) > 0) {
  }
  if (g_resized != 0) {
    g_resized = 0;
    if (!CursesHandlesResize()) {
      winsize ws{};
      if (ioctl(STDIN_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        resizeterm(ws.ws_row, ws.ws_col);
      }
    }
  }
  for (;;) {
    wint_t c = 0;
    const int r = wget_wch(stdscr, &c);
    if (r == ERR) {
      // Nothing more came at once: what the escape reader holds is whole.
      Queue(escapes.End());
      break;
    }
    if (r == KEY_CODE_YES) {
      OnKeyCode(c);
    } else {
      OnChar(c);
    }
  }
}

void TerminalHost::Impl::WaitInput(int timeoutMs) {
  if (!active) {
    if (timeoutMs > 0) SleepPlain(timeoutMs);
    return;
  }
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeRead, POLLIN, 0}};
  const int n = poll(fds, 2, timeoutMs);
  if (n < 0) {
    if (errno == EINTR) return;
    throw std::runtime_error(std::string("cannot wait for input: ") + std::strerror(errno));
  }
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw Terminated{SIGHUP};
  if (fds[0].revents & POLLIN) {
    // Readable with nothing to read: the terminal is gone.
    int pending = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &pending) != 0 || pending == 0) throw Terminated{SIGHUP};
  }
  Drain();
}

void TerminalHost::Impl::Wait(int ms) {
  auto left = SteadyClock::duration(std::chrono::milliseconds(ms > 0 ? ms : 0));
  auto last = SteadyClock::now();
  for (;;) {
    if (active) CheckSignal();
    const auto now = SteadyClock::now();
    // Time stands still while the notice hides the screen.
    if (!small) left -= now - last;
    last = now;
    if (!small && left <= SteadyClock::duration::zero()) return;
    WaitInput(small ? -1 : MsUntil(left));
  }
}

bool TerminalHost::Impl::SpeakerSend(int hz) {
  if (!speakerTried) {
    speakerTried = true;
    glob_t found{};
    if (glob("/dev/input/by-path/*-event-spkr", 0, nullptr, &found) == 0) {
      for (std::size_t i = 0; i < found.gl_pathc && speakerFd < 0; ++i) {
        speakerFd = open(found.gl_pathv[i], O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      }
    }
    globfree(&found);
  }
  if (speakerFd < 0) return false;
  input_event ev{};
  ev.type = EV_SND;
  ev.code = SND_TONE;
  ev.value = hz;
  if (write(speakerFd, &ev, sizeof ev) == static_cast<ssize_t>(sizeof ev)) return true;
  close(speakerFd);
  speakerFd = -1;
  return false;
}

TerminalHost::TerminalHost(SheetPrinterMaker sheetPrinters) {
  if (g_instance) throw std::logic_error("only one terminal host at a time");
  impl_ = std::make_unique<Impl>(*this, std::move(sheetPrinters));
  impl_->Start();
  g_instance = true;
}

TerminalHost::~TerminalHost() {
  Restore();
  g_instance = false;
}

Host& TerminalHost::GetHost() { return impl_->host; }

void TerminalHost::WaitUntilLargeEnough() { impl_->Wait(0); }

void TerminalHost::Restore() { impl_->Restore(false); }

void TerminalHost::RestoreCleared() { impl_->Restore(true); }

bool TerminalHost::KeyPressed() {
  Impl& t = *impl_;
  if (t.active) {
    t.CheckSignal();
    t.Drain();
    t.Flush();
  }
  return !t.keys.Empty();
}

std::uint8_t TerminalHost::Impl::TakeKey(bool wholeLine) {
  if (!active) {
    if (keys.Empty()) throw std::logic_error("key read after the terminal was restored");
  } else {
    Flush();
    for (;;) {
      CheckSignal();
      Drain();
      if (!small && !keys.Empty()) break;
      Flush();
      WaitInput(-1);
    }
  }
  if (!wholeLine) keys.KeepFirst(static_cast<std::size_t>(kKeyBufferKeys));
  const std::uint8_t b = keys.Pop();
  mouse.KeyRead();
  return b;
}

std::uint8_t TerminalHost::ReadKey() { return impl_->TakeKey(false); }

std::uint8_t TerminalHost::ReadLineKey() { return impl_->TakeKey(true); }

bool TerminalHost::DriverPresent() { return impl_->mousePresent; }

void TerminalHost::BeginWait(int guardMs) {
  Impl& t = *impl_;
  if (t.active) {
    // What happened before the wait is taken in first, and so counts as
    // before it.
    t.CheckSignal();
    t.Drain();
  }
  t.mouse.BeginWait(guardMs, t.NowMs());
}

MouseRegisters TerminalHost::Call(MouseRegisters in) {
  Impl& t = *impl_;
  if (in.ax == 3 && t.active) {
    t.CheckSignal();
    t.Drain();
    t.Flush();
  }
  return t.mouse.Call(in, t.mousePresent, t.NowMs());
}

void TerminalHost::Delay(int ms) {
  impl_->Flush();
  impl_->Wait(ms);
}

void TerminalHost::Tone(int hz, int ms) {
  Impl& t = *impl_;
  t.Flush();
  bool sounding = false;
  if (t.active && hz > 0) {
    sounding = t.SpeakerSend(hz);
    if (!sounding && hz == 200 && ms == 300) beep();
  }
  struct StopTone {
    Impl& t;
    bool on;
    ~StopTone() {
      if (on) t.SpeakerSend(0);
    }
  } stop{t, sounding};
  t.Wait(ms);
}

void TerminalHost::NoSound() {
  if (impl_->active && impl_->speakerFd >= 0) impl_->SpeakerSend(0);
}

}  // namespace host
