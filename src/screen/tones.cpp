/*
 * Sounds three fixed speaker tones and passes delays in milliseconds to the host's clock.
 */
#include "screen/tones.h"

namespace pronset {

void HighClick(Program& p) { p.host.speaker.Tone(800, 10); }
void LowClick(Program& p) { p.host.speaker.Tone(100, 10); }
void ErrorTone(Program& p) { p.host.speaker.Tone(200, 300); }
void Pause(Program& p, int ms) { p.host.clock.Delay(ms); }

}  // namespace pronset
