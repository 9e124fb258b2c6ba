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

#include "host/host.h"
#include "host/key_mapping.h"
#include "state/program.h"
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
  // number of mouse readings at a screen cell, then releases them. The
  // mouse keeps the driver's rules of the terminal (host::MouseTracker): a
  // click made before a wait began counts for nothing in it.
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
  // A press and release made together, between two readings; it arrives
  // at the next reading, or at once when an After mark let it through.
  ScriptedHost& QuickClick(int column, int row, std::uint16_t buttons = host::kLeftButton);
  // The keys and clicks after this arrive `ms` of virtual time after the
  // event before it was taken, whatever the program is doing then (a
  // click behind it happens at that moment, during a pause too).
  ScriptedHost& After(int ms);
  // Two quick clicks `gapMs` apart, as a double-click.
  ScriptedHost& DoubleClick(int column, int row, int gapMs) {
    return QuickClick(column, row).After(gapMs).QuickClick(column, row);
  }
  // Keys typed ahead wait in a buffer of host::kKeyBufferKeys, as on the
  // terminal: a key read outside the line input drops the keys waiting
  // after those. Off unless asked for, so that scripts can type far ahead.
  ScriptedHost& LimitKeyBuffer() {
    limitKeys_ = true;
    return *this;
  }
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
  std::uint8_t ReadLineKey() override;
  bool DriverPresent() override { return mouseDriver_; }
  host::MouseRegisters Call(host::MouseRegisters in) override;
  void BeginWait(int guardMs) override;
  void Delay(int ms) override;
  void Tone(int hz, int ms) override;
  void NoSound() override {}

 private:
  struct Event {
    enum class Kind { Key, Click, QuickClick, Later, After } kind;
    std::uint8_t key = 0;
    int column = 0, row = 0;
    std::uint16_t buttons = 0;
    int readings = 0;      // Click: readings left; After: its milliseconds
    bool started = false;  // Click: pressed; After: its time is running
    long dueMs = 0;        // After: when the events behind it arrive
  };
  void IdlePoll();
  bool KeyAhead();  // the next event is a key that has arrived
  void Advance(int ms);
  // Lets time-marked events through that are due by now, applying a quick
  // click that stands right behind one.
  void Arrive();
  void Pop();
  void Press(const Event& click);
  void Release(const Event& click);
  std::uint8_t TakeKey(bool wholeLine);

  bool mouseDriver_;
  std::string dir_;
  host::TextConsole console_;
  std::unique_ptr<TestFiles> files_;
  ScriptedPrinter printer_;
  host::Host bundle_;
  std::deque<Event> script_;
  host::MouseTracker mouse_;
  bool limitKeys_ = false;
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
