#include "storage/file_names.h"

#include <algorithm>

#include "screen/message_line.h"
#include "screen/tones.h"

namespace pronset {

bool IsForbiddenNameChar(char c) { return ForbiddenNameChars.find(c) != std::string_view::npos; }

bool HasForbiddenNameChar(const std::string& name) {
  return std::any_of(name.begin(), name.end(), IsForbiddenNameChar);
}

int CountForbiddenNameChars(const std::string& name) {
  return static_cast<int>(std::count_if(name.begin(), name.end(), IsForbiddenNameChar));
}

void ShowForbiddenNameMessage(Program& p, int pauseMs) {
  ShowMessage(p, kForbiddenNameMessage, kWarningPair, 5);
  ErrorTone(p);
  Pause(p, pauseMs);
}

bool HasThreeCharExtension(const std::string& name) { return name.size() >= 4 && name[name.size() - 4] == '.'; }

bool IsNoName(const std::string& name) { return name.empty() || name == " "; }

}  // namespace pronset
