/*
 * Hands argument lists to ParseCommandLine and checks which alternative of the returned variant
 * comes back: import options, export options, a help or version request, or a usage error. The
 * lists begin at the command word, with no program name in front. Import cases go through a helper
 * that unwraps the variant, while faulty command lines form a table for one parameterized test
 * that compares the whole message.
 */
#include "csv/options.h"

#include <gtest/gtest.h>

namespace {

using namespace pronset::csv;

// Returns a value, so it cannot use an ASSERT. A usage error marks the calling test as failed and
// the caller's checks then run on default options.
ImportOptions ImportOf(const std::vector<std::string>& args) {
  const Command command = ParseCommandLine(args);
  if (const auto* usage = std::get_if<UsageError>(&command)) ADD_FAILURE() << usage->message;
  return std::holds_alternative<ImportOptions>(command) ? std::get<ImportOptions>(command) : ImportOptions{};
}

TEST(CommandLine, ReadsEveryImportOptionInBothForms) {
  const ImportOptions o = ImportOf({"import", "--separator=;", "--header", "--lines", "Name,2+Town", "--name=id",
                                    "--keep-empty", "--replace", "--dry-run", "list.csv"});
  EXPECT_EQ(o.input, "list.csv");
  EXPECT_EQ(o.separator, ';');
  EXPECT_TRUE(o.header && o.keepEmpty && o.replace && o.dryRun);
  // An ASSERT, because the lines below dereference the value and must not run when it is unset.
  ASSERT_TRUE(o.lines);
  ASSERT_EQ(o.lines->size(), 2u);
  // In the --lines value a comma parts the label lines and a plus the columns within one.
  // "Name,2+Town" is thus two lines, and [1][1] is the second column of the second.
  EXPECT_EQ((*o.lines)[1][1].header, "Town");
  ASSERT_TRUE(o.name);
  EXPECT_EQ((*o.name)[0].header, "id");
}

TEST(CommandLine, ImportDefaults) {
  const ImportOptions o = ImportOf({"import", "-"});
  EXPECT_EQ(o.input, "-");
  EXPECT_FALSE(o.separator || o.header || o.lines || o.name || o.keepEmpty || o.replace || o.dryRun);
  // The "--" ends the options, so a word that begins with dashes can still be the input.
  EXPECT_EQ(ImportOf({"import", "--", "--odd.csv"}).input, "--odd.csv");
  EXPECT_EQ(ImportOf({"import", "--separator", "tab", "x.csv"}).separator, '\t');
}

TEST(CommandLine, ReadsTheExportOptions) {
  const Command command = ParseCommandLine({"export", "-o", "out.csv", "--separator", "semicolon", "--bom"});
  ASSERT_TRUE(std::holds_alternative<ExportOptions>(command));
  const auto& o = std::get<ExportOptions>(command);
  EXPECT_EQ(o.output, "out.csv");
  EXPECT_EQ(o.separator, ';');
  EXPECT_TRUE(o.byteOrderMark);
  // std::get throws if another alternative came back, which GoogleTest reports as a failure of
  // this test.
  EXPECT_EQ(std::get<ExportOptions>(ParseCommandLine({"export"})).output, "-");
  EXPECT_EQ(std::get<ExportOptions>(ParseCommandLine({"export", "--output=x.csv"})).output, "x.csv");
}

TEST(CommandLine, HelpAndVersionWinWhereverTheyStand) {
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseCommandLine({"--help"})));
  // --bogus would be a usage error by itself; the help request wins although it comes later.
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseCommandLine({"import", "--bogus", "-h"})));
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(ParseCommandLine({"export", "--version"})));
  EXPECT_TRUE(std::holds_alternative<ImportOptions>(ParseCommandLine({"import", "--", "--help"})));
}

struct UsageCase {
  std::vector<std::string> args;
  std::string message;
  // The case by its words in ctest's output.
  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << testing::PrintToString(c.message); }
};

class UsageErrors : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, SayWhatIsWrong) {
  const Command command = ParseCommandLine(GetParam().args);
  ASSERT_TRUE(std::holds_alternative<UsageError>(command));
  EXPECT_EQ(std::get<UsageError>(command).message, GetParam().message);
}

// The row with a line break in the option expects a question mark in its place, which keeps the
// message on one line. Rows "9-2" and "0" are refused because a range may not run backwards and
// counting starts at 1. --replace is known to import but not to export.
INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrors,
    testing::Values(
        UsageCase{{}, "missing command: import or export"}, UsageCase{{"--header"}, "unknown option --header"},
        UsageCase{{"print"}, "unknown command print: import or export"},
        UsageCase{{"import"}, "import needs a CSV file (or - for standard input)"},
        UsageCase{{"import", "a.csv", "b.csv"}, "import takes one CSV file, not also b.csv"},
        UsageCase{{"import", "--frobnicate", "a.csv"}, "unknown option --frobnicate"},
        UsageCase{{"import", "a.csv", "--lines"}, "--lines needs a value"},
        UsageCase{{"import", "--lines", "1,,2", "a.csv"}, "--lines: an empty line in \"1,,2\""},
        UsageCase{{"import", "--separator", ":", "a.csv"}, "--separator takes , or ; or tab or |, not \":\""},
        UsageCase{{"import", "--a\nb", "a.csv"}, "unknown option --a?b"},
        UsageCase{{"import", ""}, "import needs a file name, not an empty one"},
        UsageCase{{"export", "-o", ""}, "-o needs a file name, not an empty one"},
        UsageCase{{"import", "--encoding", "ebcdic", "a.csv"},
                  "--encoding takes utf-8, utf-16, windows-1252, latin1 or cp437, not \"ebcdic\""},
        UsageCase{{"import", "--rows", "9-2", "a.csv"},
                  "--rows takes N, FIRST-LAST or FIRST-, rows from 1, not \"9-2\""},
        UsageCase{{"import", "--rows", "0", "a.csv"}, "--rows takes N, FIRST-LAST or FIRST-, rows from 1, not \"0\""},
        UsageCase{{"import", "--name", "0", "a.csv"}, "--name: columns are numbered from 1"},
        UsageCase{{"export", "--replace"}, "unknown option --replace"},
        UsageCase{{"export", "out.csv"}, "export takes no file name but after -o, not out.csv"},
        UsageCase{{"export", "-o"}, "-o needs a value"}));

}  // namespace
