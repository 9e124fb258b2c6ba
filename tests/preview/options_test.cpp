/*
 * Passes lists of command line words to ParseOptions and label sizes to ReadStock, and compares
 * what comes back with fixed values. A parse gives both a set of options and an error text, so
 * most tests ask ok() first and show the error if it fails. The lists hold just the words after
 * the program's name. Lengths are compared in points, 72 to the inch, with a small tolerance
 * because they come from fractions and millimetres. The table at the end holds the refusals,
 * matched word for word.
 */
#include "preview/options.h"

#include <gtest/gtest.h>

#include <ostream>

namespace preview_tests {
namespace {

using preview::Paper;
using preview::ParseOptions;

// Pins the defaults. The PDF name is the whole input path with .pdf added, so it lands in the same
// folder. pagesGiven stays false, which tells a default page range from one that was asked for.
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

// Mixes the two ways to give a value, as the next word and after an equals sign, and puts the
// input last, behind all the options.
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

// The stock text ends in -2up, which sets two labels across, while the height of 15/16 inch gives
// a pitch of 72 points. A length with "in" is read as inches, so 0.25in is 18 points.
TEST(Options, TheNewOptionsTakeTheirValues) {
  const auto parsed = ParseOptions(
      {"--job", "2-4", "--top", "2.5", "--left=0.25in", "--stock", "3.5x15/16-2up", "--force", "-o", "-", "PRINT"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const preview::Options& o = parsed.options;
  EXPECT_TRUE(o.jobsGiven);
  EXPECT_EQ(o.firstJob, 2);
  EXPECT_EQ(o.lastJob, 4);
  EXPECT_FALSE(o.lastJobOnly);
  EXPECT_NEAR(o.top, 2.5 * 72 / 25.4, 1e-9) << "millimetres unless said";
  EXPECT_NEAR(o.left, 18, 1e-9);
  EXPECT_TRUE(o.stockGiven);
  EXPECT_EQ(o.stock.across, 2);
  EXPECT_NEAR(o.stock.pitch, 72, 1e-9);
  EXPECT_TRUE(o.force);
  EXPECT_EQ(o.pdf, "-");
  EXPECT_TRUE(ParseOptions({"--job", "last", "F"}).options.lastJobOnly);
}

// Label stock by name and by size: width, height, pitch in points, across.
TEST(Options, StockSizes) {
  // Where no pitch is given, the inch sizes expect one 4.5 points, or 1/16 inch, above the height:
  // 67.5 gives 72 and 72 gives 76.5. The 36 mm label is about 102.05 points high and expects 108.
  // In "4x1-7/16" the dash joins a whole number and a fraction, 1.4375 inches, and in "89x36mm"
  // the one unit covers both sides.
  struct {
    std::string text;
    double width, height, pitch;
    int across;
  } cases[] = {{"3.5x15/16", 252, 67.5, 72, 1},
               {"4x1-7/16", 288, 103.5, 108, 1},
               {"89x36mm", 89 * 72 / 25.4, 36 * 72 / 25.4, 108, 1},
               {"2x1", 144, 72, 76.5, 1},
               {"3x1,1.25,2", 216, 72, 90, 2},
               {"70mmx30mm,40mm,3", 70 * 72 / 25.4, 30 * 72 / 25.4, 40 * 72 / 25.4, 3}};
  for (const auto& c : cases) {
    preview::Stock stock;
    ASSERT_TRUE(preview::ReadStock(c.text, stock)) << c.text;
    EXPECT_NEAR(stock.width, c.width, 1e-9) << c.text;
    EXPECT_NEAR(stock.height, c.height, 1e-9) << c.text;
    EXPECT_NEAR(stock.pitch, c.pitch, 1e-9) << c.text;
    EXPECT_EQ(stock.across, c.across) << c.text;
  }
  preview::Stock stock;
  // Among these are a missing side, a pitch of half the label's height, four labels across, a
  // field too many, a negative height, a zero denominator and a width of 99 inches.
  for (const char* bad : {"", "3", "3x", "x1", "3x1,0.5", "3x1,1,4", "3x1,1,2,9", "3x-1", "3x1/0", "99x1"}) {
    EXPECT_FALSE(preview::ReadStock(bad, stock)) << bad;
  }
}

// The picture folder already gives the output a place to go, so standard input is accepted without
// -o. The PDF name stays empty and is not made up from the dash.
TEST(Options, PicturesAloneWriteNoPdf) {
  const auto parsed = ParseOptions({"--png", "pics", "-"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.input, "-");
  EXPECT_EQ(parsed.options.pdf, "");
}

// A single number is a range of one page, so both ends are set to it.
TEST(Options, OnePageRange) {
  const auto parsed = ParseOptions({"--pages", "7", "F"});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.options.firstPage, 7);
  EXPECT_EQ(parsed.options.lastPage, 7);
}

// Without one of these options, a list with no input file is refused.
TEST(Options, HelpAndVersionNeedNoFile) {
  EXPECT_TRUE(ParseOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseOptions({"-h"}).ok());
  EXPECT_TRUE(ParseOptions({"--version"}).options.version);
}

// Without the double dash this name would be refused as an unknown option, as --frobnicate is in
// the table below.
TEST(Options, DashDashEndsTheOptions) {
  const auto parsed = ParseOptions({"--", "--odd-name"});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.options.input, "--odd-name");
}

// The word after --print is its queue, unless the run would then have no
// input: "--print PRINT" prints PRINT on the default queue.
TEST(Options, PrintTakesAQueueWhereOneCanBe) {
  // In the last row the word after --print is itself an option, so it is not taken as the queue. A
  // new row needs at least two arguments, because the failure text reads the first two.
  struct {
    std::vector<std::string> arguments;
    std::string queue, input;
  } cases[] = {{{"--print", "PRINT"}, "", "PRINT"},
               {{"--print", "Office", "PRINT"}, "Office", "PRINT"},
               {{"PRINT", "--print", "Office"}, "Office", "PRINT"},
               {{"PRINT", "--print"}, "", "PRINT"},
               {{"--print", "-"}, "", "-"},
               {{"--print=Office", "PRINT"}, "Office", "PRINT"},
               {{"--print", "--copies", "3", "PRINT"}, "", "PRINT"}};
  for (const auto& c : cases) {
    const auto parsed = ParseOptions(c.arguments);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.print);
    EXPECT_EQ(parsed.options.queue, c.queue) << c.arguments[0] << " " << c.arguments[1];
    EXPECT_EQ(parsed.options.input, c.input);
    // The input alone would give PRINT.pdf, so this shows that --print turns the default name off.
    EXPECT_EQ(parsed.options.pdf, "") << "no file is written";
  }
  EXPECT_EQ(ParseOptions({"--print", "--copies", "3", "PRINT"}).options.copies, 3);
  EXPECT_TRUE(ParseOptions({"--list-printers"}).options.listPrinters) << "needs no input";
}

// Holds the arguments and the full error text they should give. The text is compared exactly, so a
// reworded message needs its row changed too.
struct BadCase {
  std::vector<std::string> arguments;
  std::string error;
};

// ctest names a case by the error it wants.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.error; }

class BadOptions : public testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedNamingTheOption) { EXPECT_EQ(ParseOptions(GetParam().arguments).error, GetParam().error); }

// Several rows sit at the edge of a range: 9 is one below the lowest dpi, and 0 one below the
// first page, job, line count and number of copies. "15x" shows that a number with anything after
// it is refused, not cut short. The line break in the paper name comes back as a question mark,
// which keeps the message on one line. In the last row Office goes to the queue, and A and B are
// still one input too many.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    testing::Values(
        BadCase{{"--frobnicate", "F"}, "unknown option '--frobnicate'"}, BadCase{{"-x", "F"}, "unknown option '-x'"},
        BadCase{{"F", "--dpi"}, "option '--dpi' needs a value"},
        BadCase{{"--dpi", "9", "F"}, "--dpi wants a number from 10 to 1200, not '9'"},
        BadCase{{"--dpi", "15x", "F"}, "--dpi wants a number from 10 to 1200, not '15x'"},
        BadCase{{"--pages", "5-2", "F"}, "--pages wants A-B or N, not '5-2'"},
        BadCase{{"--pages", "0-2", "F"}, "--pages wants A-B or N, not '0-2'"},
        BadCase{{"--pages", "a", "F"}, "--pages wants A-B or N, not 'a'"},
        BadCase{{"--paper", "legal", "F"}, "--paper wants letter, a4 or fanfold, not 'legal'"},
        BadCase{{"--lines", "0", "F"}, "--lines wants a number from 1 to 127, not '0'"},
        BadCase{{}, "no input file given"}, BadCase{{"A", "B"}, "more than one input file given"},
        BadCase{{"-"}, "reading standard input needs -o FILE or --png DIR"},
        BadCase{{"--job", "0", "F"}, "--job wants N, A-B or last, not '0'"},
        BadCase{{"--top", "120", "F"}, "--top wants a length in mm (or with in) up to 100 mm, not '120'"},
        BadCase{{"--left", "1ft", "F"}, "--left wants a length in mm (or with in) up to 100 mm, not '1ft'"},
        BadCase{{"-o", "", "F"}, "-o wants a name, not an empty one"}, BadCase{{""}, "an empty input file name given"},
        BadCase{{"--paper", "a4\nsecond line", "F"}, "--paper wants letter, a4 or fanfold, not 'a4?second line'"},
        BadCase{{"--print", "-o", "x.pdf", "F"},
                "--print sends the PDF to a printer queue instead of writing it: leave out -o"},
        BadCase{{"--copies", "2", "F"}, "--copies is for --print: the copies the queue prints"},
        BadCase{{"--print", "--copies", "0", "F"}, "--copies wants a number from 1 to 999, not '0'"},
        BadCase{{"--print", "Office", "A", "B"}, "more than one input file given"}));

}  // namespace
}  // namespace preview_tests
