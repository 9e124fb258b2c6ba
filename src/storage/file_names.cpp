#include "storage/file_names.h"

#include "screen/message_line.h"
#include "screen/tones.h"

namespace pronset {

void ShowForbiddenNameMessage(Program& p, int pauseMs) {
  ShowMessage(p, kForbiddenNameMessage, kWarningPair, 5);
  ErrorTone(p);
  Pause(p, pauseMs);
}

bool HasThreeCharExtension(const std::string& name) { return name.size() >= 4 && name[name.size() - 4] == '.'; }

bool IsNoName(const std::string& name) { return name.empty() || name == " "; }

}  // namespace pronset
