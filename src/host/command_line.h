#pragma once
// The command line of a program that takes no arguments but --help and
// --version, answered before the program touches the terminal or a file.
#include <cstdio>
#include <optional>
#include <string>

namespace host {

struct ProgramInfo {
  const char* summary;                         // one line: what the program is
  const char* help;                            // the rest of --help, after the usage line
  const char* usage = "[--help | --version]";  // the arguments, as the usage line shows them
};

// The name the program was started under, without its directory.
std::string InvokedName(const char* argv0, const char* fallback);

// Nothing when there are no arguments: the program runs. Otherwise the exit
// code to end with at once: 0 after --help (or -h) or --version printed on
// `out`, 1 with a one-line report on `err` when `out` could not take it,
// 2 after a one-line usage message on `err` for anything else.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const std::string& name,
                                     const ProgramInfo& info, std::FILE* out, std::FILE* err);

// Prints `text` (--help, --version, a listing) on `out`: 0 once it has
// reached it, else a one-line report on `err` and 1, as the standard tools
// end on a full disk. `name` begins the report.
int PrintAnswer(const std::string& text, const std::string& name, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace host
