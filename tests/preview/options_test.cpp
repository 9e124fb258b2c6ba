#include "preview/options.h"

#include <gtest/gtest.h>

namespace preview_tests {
namespace {

using preview::Paper;
using preview::ParseOptions;

TEST(Options, FileAloneGivesItsPdfBesideIt) {
  const auto parsed = ParseOptions({"demo/PRINT"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.input, "demo/PRINT");
  EXPECT_EQ(parsed.options.pdf, "demo/PRINT.pdf");
  EXPECT_EQ(parsed.options.pngFolder, "");
  EXPECT_EQ(parsed.options.dpi, 150);
  EXPECT_EQ(parsed.options.lines, 66);
  EXPECT_EQ(parsed.options.paper, Paper::kFanfold);
  EXPECT_FALSE(parsed.options.pagesGiven);
}

TEST(Options, EveryOptionTakesItsValue) {
  const auto parsed = ParseOptions(
      {"--png", "pics", "-o", "x.pdf", "--dpi=300", "--pages", "2-5", "--paper", "a4", "--lines", "12", "PRINT"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const preview::Options& o = parsed.options;
  EXPECT_EQ(o.pngFolder, "pics");
  EXPECT_EQ(o.pdf, "x.pdf");
  EXPECT_EQ(o.dpi, 300);
  EXPECT_EQ(o.firstPage, 2);
  EXPECT_EQ(o.lastPage, 5);
  EXPECT_TRUE(o.pagesGiven);
  EXPECT_EQ(o.paper, Paper::kA4);
  EXPECT_EQ(o.lines, 12);
}

TEST(Options, PicturesAloneWriteNoPdf) {
  const auto parsed = ParseOptions({"--png", "pics", "-"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.input, "-");
  EXPECT_EQ(parsed.options.pdf, "");
}

TEST(Options, OnePageRange) {
  const auto parsed = ParseOptions({"--pages", "7", "F"});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.options.firstPage, 7);
  EXPECT_EQ(parsed.options.lastPage, 7);
}

TEST(Options, HelpAndVersionNeedNoFile) {
  EXPECT_TRUE(ParseOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseOptions({"-h"}).ok());
  EXPECT_TRUE(ParseOptions({"--version"}).options.version);
}

TEST(Options, DashDashEndsTheOptions) {
  const auto parsed = ParseOptions({"--", "--odd-name"});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.options.input, "--odd-name");
}

struct BadCase {
  std::vector<std::string> arguments;
  std::string error;
};

class BadOptions : public testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedNamingTheOption) { EXPECT_EQ(ParseOptions(GetParam().arguments).error, GetParam().error); }

INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    testing::Values(BadCase{{"--frobnicate", "F"}, "unknown option '--frobnicate'"},
                    BadCase{{"-x", "F"}, "unknown option '-x'"},
                    BadCase{{"F", "--dpi"}, "option '--dpi' needs a value"},
                    BadCase{{"--dpi", "9", "F"}, "--dpi wants a number from 10 to 1200, not '9'"},
                    BadCase{{"--dpi", "15x", "F"}, "--dpi wants a number from 10 to 1200, not '15x'"},
                    BadCase{{"--pages", "5-2", "F"}, "--pages wants A-B or N, not '5-2'"},
                    BadCase{{"--pages", "0-2", "F"}, "--pages wants A-B or N, not '0-2'"},
                    BadCase{{"--pages", "a", "F"}, "--pages wants A-B or N, not 'a'"},
                    BadCase{{"--paper", "legal", "F"}, "--paper wants letter, a4 or fanfold, not 'legal'"},
                    BadCase{{"--lines", "0", "F"}, "--lines wants a number from 1 to 127, not '0'"},
                    BadCase{{}, "no input file given"}, BadCase{{"A", "B"}, "more than one input file given"},
                    BadCase{{"-"}, "reading standard input needs -o FILE or --png DIR"}));

}  // namespace
}  // namespace preview_tests
