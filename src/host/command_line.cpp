#include "host/command_line.h"

#include <cstring>
#include <string_view>

#include "host/version.h"

namespace host {

std::string InvokedName(const char* argv0, const char* fallback) {
  if (argv0 == nullptr || *argv0 == '\0') return fallback;
  const char* slash = std::strrchr(argv0, '/');
  return slash != nullptr && slash[1] != '\0' ? slash + 1 : argv0;
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const std::string& name,
                                     const ProgramInfo& info, std::FILE* out, std::FILE* err) {
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") {
    std::fprintf(out, "Usage: %s %s\n%s\n\n%s", name.c_str(), info.usage, info.summary, info.help);
    return 0;
  }
  if (argc == 2 && first == "--version") {
    std::fprintf(out, "%s %s\n", name.c_str(), SuiteVersion());
    return 0;
  }
  // The first argument that has no place: an extra one after a flag, or the first.
  const bool flagFirst = first == "--help" || first == "--version";
  const char* unexpected = flagFirst ? argv[2] : argv[1];
  std::fprintf(err, "%s: unexpected argument \"%s\"; usage: %s %s\n", name.c_str(), unexpected, name.c_str(),
               info.usage);
  return 2;
}

}  // namespace host
