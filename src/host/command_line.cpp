#include "host/command_line.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "host/version.h"

namespace host {

std::string InvokedName(const char* argv0, const char* fallback) {
  if (argv0 == nullptr || *argv0 == '\0') return fallback;
  const char* slash = std::strrchr(argv0, '/');
  return slash != nullptr && slash[1] != '\0' ? slash + 1 : argv0;
}

namespace {

// 0 once what was printed on `out` has reached it; otherwise a one-line
// report on `err` and 1, as the standard tools end on a full disk.
int Delivered(std::FILE* out, std::FILE* err, const std::string& name) {
  if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
  const int error = errno;
  std::fprintf(err, "%s: cannot write to standard output: %s\n", name.c_str(), std::strerror(error));
  return 1;
}

// An argument as the usage message quotes it: control characters (a line
// feed, an escape sequence) as \xNN, so the message stays one line and
// sends nothing to the terminal.
std::string Quoted(std::string_view argument) {
  std::string shown;
  for (const char c : argument) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const std::string& name,
                                     const ProgramInfo& info, std::FILE* out, std::FILE* err) {
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  const bool help = first == "--help" || first == "-h";
  if (argc == 2 && help) {
    std::fprintf(out, "Usage: %s %s\n%s\n\n%s", name.c_str(), info.usage, info.summary, info.help);
    return Delivered(out, err, name);
  }
  if (argc == 2 && first == "--version") {
    std::fprintf(out, "%s %s\n", name.c_str(), SuiteVersion());
    return Delivered(out, err, name);
  }
  // The first argument that has no place: an extra one after a flag, or the first.
  const bool flagFirst = help || first == "--version";
  const char* unexpected = flagFirst ? argv[2] : argv[1];
  std::fprintf(err, "%s: unexpected argument \"%s\"; usage: %s %s\n", name.c_str(), Quoted(unexpected).c_str(),
               name.c_str(), info.usage);
  return 2;
}

}  // namespace host
