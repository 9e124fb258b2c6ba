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
    const std::string text = "Usage: " + name + " " + info.usage + "\n" + info.summary + "\n\n" + info.help;
    return PrintAnswer(text, name, out, err);
  }
  if (argc == 2 && first == "--version") {
    return PrintAnswer(name + " " + SuiteVersion() + "\n", name, out, err);
  }
  // The first argument that has no place: an extra one after a flag, or the first.
  const bool flagFirst = help || first == "--version";
  const char* unexpected = flagFirst ? argv[2] : argv[1];
  std::fprintf(err, "%s: unexpected argument \"%s\"; usage: %s %s\n", name.c_str(), Quoted(unexpected).c_str(),
               name.c_str(), info.usage);
  return 2;
}

int PrintAnswer(const std::string& text, const std::string& name, std::FILE* out, std::FILE* err) {
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), out);
  if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
  const int error = errno != 0 ? errno : EIO;
  std::fprintf(err, "%s: cannot write to standard output: %s\n", name.c_str(), std::strerror(error));
  return 1;
}

}  // namespace host
