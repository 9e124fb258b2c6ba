#pragma once
// The keyboard buffer. Extended keys (arrows, function keys) arrive as two
// characters: 0, then the scan code.
#include <cstdint>

namespace host {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool KeyPressed() = 0;  // a key is waiting; does not read it
  // Waits for and reads one character. Keys typed ahead wait in a buffer of
  // kKeyBufferKeys keys, as on the PC: the keys after those are dropped.
  virtual std::uint8_t ReadKey() = 0;
  // The same for the line input, which takes every key waiting, so a line
  // typed or pasted ahead reaches it whole.
  virtual std::uint8_t ReadLineKey() = 0;
};

constexpr int kKeyBufferKeys = 15;

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kBackspace = 8;

}  // namespace host
