#pragma once
#include "state/program.h"

namespace pronset {

void HighClick(Program& p);  // 800 Hz, 10 ms: prompts, confirmations
void LowClick(Program& p);   // 100 Hz, 10 ms: key acknowledgement, screen change
void ErrorTone(Program& p);  // 200 Hz, 300 ms: every error or refusal
void Pause(Program& p, int ms);

}  // namespace pronset
