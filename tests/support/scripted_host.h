#pragma once
// A host for tests: keys and clicks come from a script, delays advance a
// virtual clock at once and record a frame of the screen, tones are
// recorded, and files live in a fresh temporary directory. When the
// script is used up and the program waits for input, ScriptExhausted is
// thrown so the test can look at what the program left behind.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program.h"
#include "host/host.h"
#include "support/scripted_printer.h"
#include "support/test_files.h"

namespace testing_support {

struct ScriptExhausted {
  std::string why;
};

struct Frame {
  long startMs;  // virtual time when the pause began
  int lengthMs;
  host::ScreenCells screen;
};

struct ToneRecord {
  long startMs;
  int hz;
  int ms;
};

class ScriptedHost final : public host::Keyboard, public host::Mouse, public host::Clock, public host::Speaker {
 public:
  explicit ScriptedHost(bool mouseDriver = false);
  ~ScriptedHost() override;
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  host::Host& GetHost() { return bundle_; }
  host::TextConsole& Console() { return console_; }
  ScriptedPrinter& Printer() { return printer_; }

  // Script. Keys are typed ahead; a click holds its buttons down for a
  // number of mouse readings at a screen cell, then releases them.
  ScriptedHost& Keys(const std::string& bytes);
  ScriptedHost& Enter() { return Keys("\r"); }
  ScriptedHost& Esc() { return Keys("\x1b"); }
  ScriptedHost& Line(const std::string& text) { return Keys(text + "\r"); }
  ScriptedHost& Extended(std::uint8_t scanCode);
  // Keys and clicks after this arrive only once the program has looked at
  // the keyboard: a flush of the keyboard buffer takes this mark and
  // nothing behind it, and a mouse reading before then sees no button.
  ScriptedHost& Later();
  // A key typed at a menu that flushes the keyboard first.
  ScriptedHost& Press(const std::string& bytes) { return Later().Keys(bytes); }
  ScriptedHost& Click(int column, int row, std::uint16_t buttons = host::kLeftButton, int readings = 1);
  bool ScriptUsedUp() const { return script_.empty(); }

  // Files of the working directory.
  const std::string& Dir() const { return dir_; }
  TestFiles& Files() { return *files_; }
  void PutFile(const std::string& name, const std::string& bytes) const;
  std::optional<std::string> FileBytes(const std::string& name) const;

  // What happened.
  long NowMs() const { return now_; }
  const std::vector<Frame>& Frames() const { return frames_; }
  const std::vector<ToneRecord>& Tones() const { return tones_; }
  int MouseCalls(std::uint16_t function) const { return mouseCalls_[function & 3]; }
  // Screen text of a row, columns from..to (1-based), in PC bytes.
  std::string Row(int row, int from = 1, int to = host::kScreenColumns) const;
  std::uint8_t AttrAt(int column, int row) const { return console_.At(column, row).attr; }

  // Keyboard, Mouse, Clock, Speaker.
  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  bool DriverPresent() override { return mouseDriver_; }
  host::MouseRegisters Call(host::MouseRegisters in) override;
  void Delay(int ms) override;
  void Tone(int hz, int ms) override;
  void NoSound() override {}

 private:
  struct Event {
    enum class Kind { Key, Click, Later } kind;
    std::uint8_t key;
    std::uint16_t x, y, buttons;
    int readings;
  };
  void IdlePoll();
  bool KeyAhead();  // the next event is a key that has arrived
  void Advance(int ms);

  bool mouseDriver_;
  std::string dir_;
  host::TextConsole console_;
  std::unique_ptr<TestFiles> files_;
  ScriptedPrinter printer_;
  host::Host bundle_;
  std::deque<Event> script_;
  std::uint16_t mouseX_ = 0, mouseY_ = 0;
  long now_ = 0;
  std::vector<Frame> frames_;
  std::vector<ToneRecord> tones_;
  int mouseCalls_[4] = {0, 0, 0, 0};
  int idlePolls_ = 0;
  std::uint64_t lastChange_ = 0;
};

// Runs the label program; the exit code, or nothing when the script ran
// out while the program was waiting.
std::optional<int> RunLabelProgram(ScriptedHost& host);
// The same on a program the test made, so it can look at its state afterwards.
std::optional<int> RunLabelProgram(pronset::Program& program);

// A SETUP.DAT of the given lines, each ending in CR LF.
std::string SetupFile(const std::vector<std::string>& lines);

}  // namespace testing_support
