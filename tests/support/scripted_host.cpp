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
  for (unsigned char b : bytes) script_.push_back(Event{Event::Kind::Key, b, 0, 0, 0, 0});
  return *this;
}

ScriptedHost& ScriptedHost::Later() {
  script_.push_back(Event{Event::Kind::Later, 0, 0, 0, 0, 0});
  return *this;
}

ScriptedHost& ScriptedHost::Extended(std::uint8_t scanCode) {
  Keys(std::string(1, '\0'));
  return Keys(std::string(1, static_cast<char>(scanCode)));
  return *this;
}

ScriptedHost& ScriptedHost::Click(int column, int row, std::uint16_t buttons, int readings) {
  script_.push_back(Event{Event::Kind::Click, 0, static_cast<std::uint16_t>((column - 1) * 8),
                          static_cast<std::uint16_t>((row - 1) * 8), buttons, readings});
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

void ScriptedHost::IdlePoll() {
  if (!script_.empty() || console_.ChangeCount() != lastChange_) {
    idlePolls_ = 0;
    lastChange_ = console_.ChangeCount();
    return;
  }
  if (++idlePolls_ > kIdlePollLimit) throw ScriptExhausted{"the program polls for input after the script ended"};
}

bool ScriptedHost::KeyAhead() { return !script_.empty() && script_.front().kind == Event::Kind::Key; }

bool ScriptedHost::KeyPressed() {
  IdlePoll();
  if (!script_.empty() && script_.front().kind == Event::Kind::Later) {
    script_.pop_front();
    return false;
  }
  return KeyAhead();
}

std::uint8_t ScriptedHost::ReadKey() {
  // A click while the program reads only the keyboard goes unnoticed.
  while (!script_.empty() && !KeyAhead()) script_.pop_front();
  if (script_.empty()) throw ScriptExhausted{"the program waits for a key after the script ended"};
  const std::uint8_t key = script_.front().key;
  script_.pop_front();
  return key;
}

host::MouseRegisters ScriptedHost::Call(host::MouseRegisters in) {
  ++mouseCalls_[in.ax & 3];
  host::MouseRegisters out = in;
  if (in.ax == 0) {
    out.ax = 0xFFFF;
    out.bx = 3;
  } else if (in.ax == 3) {
    IdlePoll();
    out.bx = 0;
    if (!script_.empty() && script_.front().kind == Event::Kind::Click) {
      Event& click = script_.front();
      mouseX_ = click.x;
      mouseY_ = click.y;
      out.bx = click.buttons;
      if (--click.readings <= 0) script_.pop_front();
    }
    out.cx = mouseX_;
    out.dx = mouseY_;
  }
  return out;
}

void ScriptedHost::Advance(int ms) {
  now_ += ms;
  if (now_ > kTimeLimitMs) throw ScriptExhausted{"virtual time ran past its bound"};
}

void ScriptedHost::Delay(int ms) {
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
