// The pages of streams the label program prints, row by row.
#include "label_streams.h"

#include <gtest/gtest.h>

#include <ostream>

#include "pages.h"

namespace preview_tests {
namespace {

using preview::kBold;
using preview::kDoubleStrike;
using preview::kDoubleWidth;
using preview::Page;

// The modes of the first inked character on `row`.
int ModesOfRow(const Page& page, int row) {
  // Runs are taken in the order the page holds them, so if a row has several, the first one
  // holding a non-space character gives the answer. Runs of blanks are passed over, as their modes
  // leave no mark to check.
  for (const preview::TextRun& run : page.runs) {
    if (run.y / preview::kLineHeight == row && run.text.find_first_not_of(' ') != std::string::npos) return run.modes;
  }
  // A row without ink gives -1, which keeps it apart from plain text, whose modes are 0.
  return -1;
}

// Takes the rows by value, so a caller's own vector keeps its padding. A row of nothing but spaces
// becomes the empty string, which is how an empty label line in a padded pair has to look to match
// the page.
std::vector<std::string> Trimmed(std::vector<std::string> rows) {
  for (std::string& row : rows) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
  }
  return rows;
}

// The six rows of one label: four columns of margin, the five lines, then a blank row. The empty
// third line still takes its row, so the town stays on row 3.
const std::vector<std::string> kPlainRows = {"    John Smith", "    1 High St", "", "    Town", "    AB1 2CD", ""};
// The margin stays outside Wide, so it is four columns here as well, and the text alone is
// doubled.
const std::vector<std::string> kDoubleRows = {Blanks(4) + Wide("John Smith"), Blanks(4) + Wide("1 High St"), "",
                                              Blanks(4) + Wide("Town"),       Blanks(4) + Wide("AB1 2CD"),   ""};
const std::vector<std::string> kFirstLineBigRows = {
    Blanks(4) + Wide("John Smith"), "    1 High St", "", "    Town", "    AB1 2CD", ""};

struct FontCase {
  int font;
  std::vector<std::string> rows;
  int line1Modes;
  int line2Modes;
};

// ctest names a case by its font.
void PrintTo(const FontCase& c, std::ostream* out) { *out << "font " << c.font; }

class CurrentLabelOneColumn : public testing::TestWithParam<FontCase> {};

// The label is printed once in one column, and the whole job has to fit a single page. Row 1
// stands for the lines after the first, since row 2 is the empty address line and would give -1.
TEST_P(CurrentLabelOneColumn, PrintsTheLabelInItsFont) {
  const FontCase& c = GetParam();
  const std::vector<Page> pages = PagesOf(CurrentLabelStream(c.font, false, 1));
  ASSERT_EQ(pages.size(), 1u);
  // Seven rows are compared though the label has six, so stray output just after the label fails
  // the test. The lambda works on a copy because the parameter is const.
  EXPECT_EQ(Rows(pages[0], 7), [&] {
    auto rows = c.rows;
    rows.push_back("");
    return rows;
  }());
  EXPECT_EQ(ModesOfRow(pages[0], 0), c.line1Modes);
  EXPECT_EQ(ModesOfRow(pages[0], 1), c.line2Modes);
}

// Fonts 0 to 3 share the plain rows and differ in their modes alone. Fonts 4 and 6 to 8 double
// each line, and font 5 doubles just the first. The last argument ends each test's name with the
// font, as in font_5, instead of a bare index.
INSTANTIATE_TEST_SUITE_P(NineFonts, CurrentLabelOneColumn,
                         testing::Values(FontCase{0, kPlainRows, 0, 0}, FontCase{1, kPlainRows, kBold, kBold},
                                         FontCase{2, kPlainRows, kDoubleStrike, kDoubleStrike},
                                         FontCase{3, kPlainRows, kBold | kDoubleStrike, kBold | kDoubleStrike},
                                         FontCase{4, kDoubleRows, kDoubleWidth, kDoubleWidth},
                                         FontCase{5, kFirstLineBigRows, kDoubleWidth | kBold, kBold},
                                         FontCase{6, kDoubleRows, kDoubleWidth | kBold, kDoubleWidth | kBold},
                                         FontCase{7, kDoubleRows, kDoubleWidth | kDoubleStrike,
                                                  kDoubleWidth | kDoubleStrike},
                                         FontCase{8, kDoubleRows, kDoubleWidth | kBold | kDoubleStrike,
                                                  kDoubleWidth | kBold | kDoubleStrike}),
                         [](const auto& test) { return "font_" + std::to_string(test.param.font); });

// Two copies side by side in a plain font: the second label 29 + 13
// columns after the first.
class CurrentLabelTwoColumns : public testing::TestWithParam<int> {};

// With the margin of 4, the left label starts at column 4 and the right one at 4 + 29 + 13 = 46.
// The empty third line is built as 46 spaces, which Trimmed cuts to an empty row.
TEST_P(CurrentLabelTwoColumns, PrintsAPairRow) {
  const std::vector<Page> pages = PagesOf(CurrentLabelStream(GetParam(), true, 2));
  std::vector<std::string> expected;
  for (const std::string& line : kSmith) expected.push_back("    " + Pad(line, 29) + Blanks(13) + line);
  expected.push_back("");
  EXPECT_EQ(Rows(pages[0], 6), Trimmed(expected));
}

// These four fonts print at single width, so one expected layout serves them all. Fonts 4 and 5
// lay out a pair differently and have tests of their own below.
INSTANTIATE_TEST_SUITE_P(PlainFonts, CurrentLabelTwoColumns, testing::Values(0, 1, 2, 3));

TEST(CurrentLabelTwoColumns, FirstLineBigLinesUpBothLabels) {
  const std::vector<Page> pages = PagesOf(CurrentLabelStream(5, true, 2));
  std::vector<std::string> expected = {Wide(" " + Pad(kSmith[0], 17) + "    " + kSmith[0])};
  for (std::size_t n = 1; n < 5; ++n) expected.push_back("  " + Pad(kSmith[n], 29) + Blanks(13) + kSmith[n]);
  EXPECT_EQ(Rows(pages[0], 5), Trimmed(expected));
  // This compares two expected rows with each other, at column 2 in both. It says something about
  // the page because the rows were matched against it just before.
  EXPECT_EQ(expected[0].find('J'), expected[1].find('1')) << "line 1 starts where the others do";
  EXPECT_EQ(ModesOfRow(pages[0], 0), kDoubleWidth | kBold);
  EXPECT_EQ(ModesOfRow(pages[0], 4), kBold);
}

// A double-size pair row is 150 columns wide: each line runs on into the
// next, as on paper.
TEST(CurrentLabelTwoColumns, DoubleSizePairWrapsAtTheRightMargin) {
  // Each line is 4 + 29 + 13 + 29 = 75 characters. At double width 40 of them fill the 80 columns
  // of a row, and the other 35 go on to the next, so five lines take ten rows and the blank one
  // makes eleven.
  const std::vector<Page> pages = PagesOf(CurrentLabelStream(4, true, 2));
  std::vector<std::string> expected;
  for (const std::string& line : kSmith) {
    const std::string printed = "    " + Pad(line, 29) + Blanks(13) + Pad(line, 29);
    expected.push_back(Wide(printed.substr(0, 40)));
    expected.push_back(Wide(printed.substr(40)));
  }
  expected.push_back("");
  EXPECT_EQ(Rows(pages[0], 11), expected);
  // The right label starts at character 46, six past the break at 40, and six doubled characters
  // are 12 columns.
  EXPECT_EQ(expected[1].substr(0, 14), Blanks(12) + "J ") << "the right label's line 1 starts the second row";
}

// Three labels at two a row leave the last without a partner. Ann and Bob share rows 0 to 4, row 5
// is blank, and Cat takes rows 6 to 10 in the left position. Ann's empty third line beside Bob's
// "Flat 2" shows that the right column holds its place when the left is empty.
TEST(AllLabels, PairsThenALoneLabelInTwoColumns) {
  const Lines ann = {"Ann Able", "1 Ash Row", "", "Aton", "A1 1AA"};
  const Lines bob = {"Bob Brown", "2 Birch Rd", "Flat 2", "Bton", "B2 2BB"};
  const Lines cat = {"Cat Cole", "3 Cedar Way", "", "Cton", "C3 3CC"};
  const std::vector<Page> pages =
      PagesOf(AllLabelsStream({{"ANN.LAB", ann}, {"BOB.LAB", bob}, {"CAT.LAB", cat}}, 1, true));
  std::vector<std::string> expected;
  for (std::size_t n = 0; n < 5; ++n) expected.push_back("    " + Pad(ann[n], 29) + Blanks(13) + bob[n]);
  expected.push_back("");
  for (std::size_t n = 0; n < 5; ++n) expected.push_back("    " + cat[n]);
  expected.push_back("");
  // The lambda adds a thirteenth, empty row to the expected list itself, which is not read again
  // afterwards.
  EXPECT_EQ(Rows(pages[0], 13), Trimmed([&] {
              expected.push_back("");
              return expected;
            }()));
  // Row 6 is Cat's first line, so a label without a partner has to keep the bold of font 1 too.
  EXPECT_EQ(ModesOfRow(pages[0], 6), kBold);
}

// Sixty names are entries 2 to 61. The first page takes 54 of them, up to entry 55, and the other
// six go to the second.
TEST(NameList, FillsPagesOf66LinesWithHeaderAndFooter) {
  const std::vector<Page> pages = PagesOf(NameListStream(60));
  ASSERT_EQ(pages.size(), 2u);
  const std::string header = "------------ The Pronset ------------";
  const std::string footer(37, '-');
  std::vector<std::string> first = {header};
  for (int entry = 2; entry <= 55; ++entry) first.push_back("     " + ListedName(entry));
  first.push_back(footer);
  // The header, 54 names and the footer make 56 rows. Filling up to 65 puts the next header on row
  // 65, the last line of this page, so the second page begins directly with a name.
  first.resize(65);
  first.push_back(header);
  // The full grid is compared here, not a number of leading rows, so the page length of 66 is
  // checked as well.
  EXPECT_EQ(preview::TextGrid(pages[0]), first);
  std::vector<std::string> second;
  for (int entry = 56; entry <= 61; ++entry) second.push_back("     " + ListedName(entry));
  second.push_back(footer);
  second.push_back("");
  EXPECT_EQ(Rows(pages[1], 9), Trimmed([&] {
              second.push_back("");
              return second;
            }()));
  EXPECT_EQ(ModesOfRow(pages[0], 1), 0);
}

// Type 5 has a second line in small print, so the samples after it sit on odd rows. The longest
// doubled sample, type 8, is 38 characters or 76 columns, and so stays on one row of 80.
TEST(FontTestPage, ShowsEverySampleInItsModes) {
  const std::vector<Page> pages = PagesOf(FontTestStream());
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> expected = {Blanks(34) + "The Pronset",
                                             "",
                                             "TYPE 0  DRAFT TYPE",
                                             "",
                                             "TYPE 1  BOLD TYPE",
                                             "",
                                             "TYPE 2  DOUBLE STRIKE TYPE",
                                             "",
                                             "TYPE 3  BOLD AND DOUBLE STRIKE",
                                             "",
                                             Wide("TYPE 4  DOUBLE SIZE"),
                                             "",
                                             Wide("TYPE 5  FIRST LINE LARGE"),
                                             "The Next Lines Are Small (In BOLD)",
                                             "",
                                             Wide("TYPE 6  DOUBLE SIZE AND BOLD"),
                                             "",
                                             Wide("TYPE 7  DOUBLE SIZE AND DOUBLE STRIKE"),
                                             "",
                                             Wide("TYPE 8  DOUBLE SIZE/DOUBLE STRIKE/BOLD"),
                                             "",
                                             ""};
  EXPECT_EQ(Rows(pages[0], expected.size()), expected);
  // Pairs of row and modes, one for each row with ink. Adding or removing a line in the expected
  // page moves the row numbers below it, and these have to move with it.
  const std::vector<std::pair<int, int>> modes = {{0, kBold},
                                                  {2, 0},
                                                  {4, kBold},
                                                  {6, kDoubleStrike},
                                                  {8, kBold | kDoubleStrike},
                                                  {10, kDoubleWidth},
                                                  {12, kDoubleWidth | kBold},
                                                  {13, kBold},
                                                  {15, kDoubleWidth | kBold},
                                                  {17, kDoubleWidth | kDoubleStrike},
                                                  {19, kDoubleWidth | kBold | kDoubleStrike}};
  for (const auto& [row, mode] : modes) EXPECT_EQ(ModesOfRow(pages[0], row), mode) << "row " << row;
}

}  // namespace
}  // namespace preview_tests
