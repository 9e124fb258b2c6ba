// The label program's and the setup program's command line: any arguments
// (the input split at NUL bytes) either let the program run (none at all),
// print the help or the version and end with 0, or give one line of usage
// on standard error and end with 2; nothing else is ever printed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "host/command_line.h"

namespace {

using fuzzing::Require;

constexpr host::ProgramInfo kInfo{"Summary.", "Help text.\n"};

// Everything written to a stream opened with open_memstream.
struct Captured {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&text, &size);
  std::string Close() {
    std::fclose(stream);
    std::string out(text, size);
    std::free(text);
    return out;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::vector<std::string> args = {"pronset4"};
  if (size > 0) {
    args.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] == 0) {
        args.emplace_back();
      } else {
        args.back().push_back(static_cast<char>(data[i]));
      }
    }
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);

  Captured out, err;
  Require(out.stream != nullptr && err.stream != nullptr, "the capture streams open");
  const std::string name = host::InvokedName(argv[0], "pronset4");
  const auto code =
      host::AnswerCommandLine(static_cast<int>(args.size()), argv.data(), name, kInfo, out.stream, err.stream);
  const std::string printed = out.Close();
  const std::string reported = err.Close();

  const bool flag = args.size() == 2 && (args[1] == "--help" || args[1] == "-h" || args[1] == "--version");
  if (args.size() == 1) {
    Require(!code.has_value(), "without arguments the program runs");
    Require(printed.empty() && reported.empty(), "without arguments nothing is printed");
  } else if (flag) {
    Require(code == 0, "--help, -h and --version end with 0");
    Require(!printed.empty() && printed.back() == '\n', "the answer is printed whole");
    Require(reported.empty(), "the answer writes nothing on standard error");
  } else {
    Require(code == 2, "any other argument ends with 2");
    Require(printed.empty(), "a wrong argument prints nothing on standard output");
    Require(reported.rfind(name + ": ", 0) == 0, "the usage message names the program");
    Require(reported.find('\n') == reported.size() - 1, "the usage message is one line");
  }
  return 0;
}
