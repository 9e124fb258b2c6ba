#pragma once
// The keyboard buffer. Extended keys (arrows, function keys) arrive as two
// characters: 0, then the scan code.
#include <cstdint>

namespace host {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool KeyPressed() = 0;          // a key is waiting; does not read it
  virtual std::uint8_t ReadKey() = 0;     // waits for and reads one character
};

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kBackspace = 8;

}  // namespace host
