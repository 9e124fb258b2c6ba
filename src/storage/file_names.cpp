/*
 * Checks typed label names and shows the warning for one that holds a forbidden character.
 */
#include "storage/file_names.h"

#include "host/dos_files.h"
#include "screen/message_line.h"
#include "screen/tones.h"

namespace pronset {

bool FileExists(Program& p, const std::string& name) { return p.host.files.FileExists(name); }

void ShowForbiddenNameMessage(Program& p, int pauseMs) {
  ShowMessage(p, kForbiddenNameMessage, kWarningPair, 5);
  ErrorTone(p);
  Pause(p, pauseMs);
}

// The size test comes first, so a short name never indexes before its start: "A.LAB" passes, "LAB"
// does not.
bool HasThreeCharExtension(const std::string& name) { return name.size() >= 4 && name[name.size() - 4] == '.'; }

bool HasWildcardChar(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool IsNoName(const std::string& name) { return name.empty() || name == " "; }

}  // namespace pronset
