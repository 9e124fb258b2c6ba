/*
 * Checks the answers a program gives to its command line before it starts its real work. No
 * arguments give no exit code, so the program runs; help and version end with 0, an output that
 * cannot be written with 1, and a usage error with 2. Most tests go through a helper that puts a
 * program path before the arguments, lets both outputs go to temporary files and returns their
 * text with the code.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr ProgramInfo kInfo{"Summary line.", "More help.\n"};

// An empty code means that nothing was answered and the program should go on; otherwise it is the
// exit code.
struct Answer {
  std::optional<int> code;
  std::string out, err;
};

// Closes the stream as well, so each one can be read back only once. The rewind is also what C
// requires between writing a stream and reading it.
std::string Contents(std::FILE* f) {
  std::rewind(f);
  std::string text;
  // The character is held as an int so that EOF stays distinct from a byte 0xFF.
  for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(f);
  return text;
}

Answer Ask(std::vector<const char*> args) {
  // The path differs from the name passed below, so a message built from the path instead of that
  // name would fail the comparisons.
  args.insert(args.begin(), "/usr/bin/prog");
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Answer a;
  // The array has no null pointer at its end; the count alone bounds it.
  a.code = AnswerCommandLine(static_cast<int>(args.size()), args.data(), "prog", kInfo, out, err);
  a.out = Contents(out);
  a.err = Contents(err);
  return a;
}

TEST(CommandLine, WithoutArgumentsTheProgramRuns) {
  const Answer a = Ask({});
  EXPECT_EQ(a.code, std::nullopt);
  EXPECT_EQ(a.out + a.err, "");
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithZero) {
  const Answer help = Ask({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out, "Usage: prog [--help | --version]\nSummary line.\n\nMore help.\n");
  EXPECT_EQ(help.err, "");
  const Answer version = Ask({"--version"});
  EXPECT_EQ(version.code, 0);
  // Only the name and the presence of a digit are checked, so a new version number does not break
  // the test.
  EXPECT_EQ(version.out.rfind("prog ", 0), 0u) << version.out;
  EXPECT_NE(version.out.find_first_of("0123456789"), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(CommandLine, DashHIsHelp) {
  const Answer shortHelp = Ask({"-h"});
  EXPECT_EQ(shortHelp.code, 0);
  EXPECT_EQ(shortHelp.out, Ask({"--help"}).out);
  EXPECT_EQ(Ask({"-h", "x"}).code, 2);
}

// Into a full output (/dev/full) the answer is lost: it says so and ends with 1.
TEST(CommandLine, AnOutputThatTakesNothingIsAnError) {
  for (const char* flag : {"--help", "-h", "--version"}) {
    // Opening this device succeeds and writing to it fails. The short text can sit in the stream's
    // buffer without an error, so the answer must be flushed before success is judged.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    const char* args[] = {"prog", flag};
    EXPECT_EQ(AnswerCommandLine(2, args, "prog", kInfo, full, err), 1) << flag;
    std::fclose(full);
    EXPECT_EQ(Contents(err), "prog: cannot write to standard output: No space left on device\n") << flag;
  }
}

TEST(CommandLine, AnythingElseIsAUsageErrorNamingTheArgument) {
  struct Case {
    std::vector<const char*> args;
    std::string named;
  };
  // The quoted part is the argument at fault, not simply the first: "-h x" names x, since -h alone
  // would be fine. In the last case the newline and the escape byte come out as \x0A and \x1B,
  // which keeps the message on one line and stops a terminal from obeying the sequence.
  const std::vector<Case> cases = {
      {{"-x"}, "\"-x\""},
      {{"-h", "x"}, "\"x\""},
      {{"SETUP.DAT"}, "\"SETUP.DAT\""},
      {{"--help", "x"}, "\"x\""},
      {{"--version", "--help"}, "\"--help\""},
      {{""}, "\"\""},
      {{"--HELP"}, "\"--HELP\""},
      {{"a\nb\x1b[2J"}, "\"a\\x0Ab\\x1B[2J\""},
  };
  for (const Case& c : cases) {
    const Answer a = Ask(c.args);
    EXPECT_EQ(a.code, 2) << c.named;
    EXPECT_EQ(a.out, "") << c.named;
    EXPECT_NE(a.err.find(c.named), std::string::npos) << a.err;
    EXPECT_EQ(a.err.rfind("prog: ", 0), 0u) << a.err;
    EXPECT_EQ(std::count(a.err.begin(), a.err.end(), '\n'), 1) << "one line: " << a.err;
  }
}

TEST(CommandLine, TheInvokedNameDropsTheDirectory) {
  EXPECT_EQ(InvokedName("/usr/local/bin/pronset4-setup", "x"), "pronset4-setup");
  EXPECT_EQ(InvokedName("setup", "x"), "setup");
  // With an empty or null path there is nothing to take a name from, and the second argument is
  // used.
  EXPECT_EQ(InvokedName("", "x"), "x");
  EXPECT_EQ(InvokedName(nullptr, "x"), "x");
}

}  // namespace
}  // namespace host
