#pragma once
#include <cstdint>

namespace host {

class Clock {
 public:
  virtual ~Clock() = default;
  // A blocking pause. The screen is brought up to date before it starts.
  virtual void Delay(int ms) = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  // A tone of `hz` for `ms`, blocking for its duration.
  virtual void Tone(int hz, int ms) = 0;
  // Stops any tone still sounding.
  virtual void NoSound() = 0;
};

}  // namespace host
