/*
 * Plays a queue of scripted events to the program under test, standing in for its keyboard, mouse,
 * clock and speaker. Keyboard and mouse reads call Arrive, which lets time-marked events through,
 * before they take events from the front of script_, so input reaches the program in script order.
 * Time is the counter now_, moved by Delay, Tone and a blocking key read, so pauses take no real
 * time. A program that waits for input with nothing left in the script is stopped by throwing
 * ScriptExhausted, which RunLabelProgram turns into an empty result.
 */
#include "support/scripted_host.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/run.h"

namespace testing_support {

namespace {
// Polls in a row with an empty script and no change on the screen before
// the program counts as waiting for input that will never come.
constexpr int kIdlePollLimit = 200;
// Virtual time after which a program that never waits counts as runaway.
constexpr long kTimeLimitMs = 48L * 3600 * 1000;

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pronset-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}
}  // namespace

// bundle_ is built from console_, *files_ and printer_, so it has to stay declared after them, as
// files_ after dir_: members are initialised in the order the class declares them, not the order
// listed here.
ScriptedHost::ScriptedHost(bool mouseDriver)
    : mouseDriver_(mouseDriver),
      dir_(MakeTempDir()),
      files_(std::make_unique<TestFiles>(dir_)),
      bundle_{console_, *this, *this, *this, *this, *files_, printer_} {}

ScriptedHost::~ScriptedHost() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

ScriptedHost& ScriptedHost::Keys(const std::string& bytes) {
  for (unsigned char b : bytes) script_.push_back(Event{Event::Kind::Key, b});
  return *this;
}

ScriptedHost& ScriptedHost::Later() {
  script_.push_back(Event{Event::Kind::Later});
  return *this;
}

ScriptedHost& ScriptedHost::After(int ms) {
  Event mark{Event::Kind::After};
  mark.readings = ms;
  script_.push_back(mark);
  return *this;
}

// Queues a zero byte and then the scan code as two Key events; the length 1 is given because the
// literal "\0" alone would make an empty string.
ScriptedHost& ScriptedHost::Extended(std::uint8_t scanCode) {
  Keys(std::string(1, '\0'));
  return Keys(std::string(1, static_cast<char>(scanCode)));
}

ScriptedHost& ScriptedHost::Click(int column, int row, std::uint16_t buttons, int readings) {
  Event click{Event::Kind::Click};
  click.column = column;
  click.row = row;
  click.buttons = buttons;
  click.readings = readings;
  script_.push_back(click);
  return *this;
}

ScriptedHost& ScriptedHost::QuickClick(int column, int row, std::uint16_t buttons) {
  Event click{Event::Kind::QuickClick};
  click.column = column;
  click.row = row;
  click.buttons = buttons;
  script_.push_back(click);
  return *this;
}

void ScriptedHost::PutFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(dir_ + "/" + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::optional<std::string> ScriptedHost::FileBytes(const std::string& name) const {
  std::ifstream in(dir_ + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ScriptedHost::Row(int row, int from, int to) const { return console_.RowText(row, from, to); }

// Guards the polling calls, which never block: a non-empty script or a screen change resets the
// count, and the 201st idle poll in a row throws.
void ScriptedHost::IdlePoll() {
  if (!script_.empty() || console_.ChangeCount() != lastChange_) {
    idlePolls_ = 0;
    lastChange_ = console_.ChangeCount();
    return;
  }
  if (++idlePolls_ > kIdlePollLimit) throw ScriptExhausted{"the program polls for input after the script ended"};
}

void ScriptedHost::Press(const Event& click) {
  for (std::uint16_t b : {host::kLeftButton, host::kRightButton, host::kMiddleButton}) {
    if (click.buttons & b) mouse_.Event(b, host::MouseAction::Press, click.column, click.row, now_);
  }
}

void ScriptedHost::Release(const Event& click) {
  for (std::uint16_t b : {host::kLeftButton, host::kRightButton, host::kMiddleButton}) {
    if (click.buttons & b) mouse_.Event(b, host::MouseAction::Release, click.column, click.row, now_);
  }
}

// A started click still holds its buttons, so they are released before the event goes; an
// unstarted one leaves without the mouse hearing of it.
void ScriptedHost::Pop() {
  const Event& front = script_.front();
  if (front.kind == Event::Kind::Click && front.started) Release(front);
  script_.pop_front();
}

// A mark's time starts running only when this finds it at the front of the script. With now_ at
// 1000, After(200) is due at 1200; earlier calls return and hold back everything behind it. The
// loop goes on because a quick click taken here may uncover another mark, which then starts from
// the same now_.
void ScriptedHost::Arrive() {
  while (!script_.empty() && script_.front().kind == Event::Kind::After) {
    Event& mark = script_.front();
    if (!mark.started) {
      mark.started = true;
      mark.dueMs = now_ + mark.readings;
    }
    if (mark.dueMs > now_) return;
    script_.pop_front();
    if (script_.empty()) return;
    Event& next = script_.front();
    if (next.kind == Event::Kind::QuickClick) {
      Press(next);
      Release(next);
      script_.pop_front();
    } else if (next.kind == Event::Kind::Click && !next.started) {
      next.started = true;  // held from now for its readings
      Press(next);
    }
  }
}

bool ScriptedHost::KeyAhead() {
  Arrive();
  return !script_.empty() && script_.front().kind == Event::Kind::Key;
}

bool ScriptedHost::KeyPressed() {
  IdlePoll();
  Arrive();
  // Later answers one poll with no key and is used up, so a loop that flushes the keyboard stops
  // here and the keys behind it survive.
  if (!script_.empty() && script_.front().kind == Event::Kind::Later) {
    script_.pop_front();
    return false;
  }
  return KeyAhead();
}

std::uint8_t ScriptedHost::TakeKey(bool wholeLine) {
  // A click while the program reads only the keyboard goes unnoticed; the
  // user types after a time mark once it has run out.
  for (;;) {
    Arrive();
    if (script_.empty() || KeyAhead()) break;
    if (script_.front().kind == Event::Kind::After) {
      // Nothing else moves the clock while a read blocks, so it jumps to the moment the mark runs
      // out.
      now_ = script_.front().dueMs;
    } else {
      Pop();
    }
  }
  if (script_.empty()) throw ScriptExhausted{"the program waits for a key after the script ended"};
  if (limitKeys_ && !wholeLine) {
    // The keys waiting: those up to the next mark or click. An extended
    // key is two bytes, one key.
    std::size_t index = 0;
    int keys = 0;
    while (index < script_.size() && script_[index].kind == Event::Kind::Key) {
      const std::size_t length =
          script_[index].key == 0 && index + 1 < script_.size() && script_[index + 1].kind == Event::Kind::Key ? 2 : 1;
      if (keys == host::kKeyBufferKeys) {
        // The index stays put, since the erase moves the next key into this place.
        script_.erase(script_.begin() + static_cast<std::ptrdiff_t>(index),
                      script_.begin() + static_cast<std::ptrdiff_t>(index + length));
      } else {
        ++keys;
        index += length;
      }
    }
  }
  const std::uint8_t key = script_.front().key;
  script_.pop_front();
  mouse_.KeyRead();
  return key;
}

std::uint8_t ScriptedHost::ReadKey() { return TakeKey(false); }

std::uint8_t ScriptedHost::ReadLineKey() { return TakeKey(true); }

void ScriptedHost::BeginWait(int guardMs) {
  // Comes first so that a click due by now is made before the wait begins.
  Arrive();
  mouse_.BeginWait(guardMs, now_);
}

host::MouseRegisters ScriptedHost::Call(host::MouseRegisters in) {
  ++mouseCalls_[in.ax & 3];
  host::MouseRegisters out = in;
  if (in.ax == 0) {
    mouse_.Reset();
    out.ax = 0xFFFF;
    out.bx = 3;
  } else if (in.ax == 3) {
    IdlePoll();
    Arrive();
    if (!script_.empty() && script_.front().kind == Event::Kind::QuickClick) {
      Press(script_.front());
      Release(script_.front());
      script_.pop_front();
    } else if (!script_.empty() && script_.front().kind == Event::Kind::Click && !script_.front().started) {
      script_.front().started = true;
      Press(script_.front());
    }
    out = mouse_.Read(now_);
    // Counted after the reading, so a click with readings 1 shows its buttons in this one and is
    // released before the next.
    if (!script_.empty() && script_.front().kind == Event::Kind::Click && script_.front().started &&
        --script_.front().readings <= 0) {
      Pop();
    }
  }
  return out;
}

void ScriptedHost::Advance(int ms) {
  // Time marks that run out during the pause let their events through at
  // that moment.
  const long end = now_ + ms;
  // With now_ at 1000, a mark due at 1200 and a pause of 500, the clock stops at 1200 to make the
  // click behind the mark, then goes on to 1500; the mouse thus gets the click's own time.
  for (;;) {
    Arrive();
    if (script_.empty() || script_.front().kind != Event::Kind::After || script_.front().dueMs > end) break;
    now_ = script_.front().dueMs;
  }
  now_ = end;
  Arrive();
  if (now_ > kTimeLimitMs) throw ScriptExhausted{"virtual time ran past its bound"};
}

void ScriptedHost::Delay(int ms) {
  // The frame is taken before the clock moves, so it shows the screen as it stood when the pause
  // began.
  frames_.push_back(Frame{now_, ms, console_.Cells()});
  Advance(ms);
}

void ScriptedHost::Tone(int hz, int ms) {
  tones_.push_back(ToneRecord{now_, hz, ms});
  Advance(ms);
}

std::optional<int> RunLabelProgram(ScriptedHost& host) {
  try {
    return pronset::RunPronset4(host.GetHost());
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
}

std::optional<int> RunLabelProgram(pronset::Program& program) {
  try {
    return pronset::RunPronset4(program);
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
}

std::string SetupFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace testing_support
