/*
 * Checks the steps from a CSV row to a label and its file name. A mapping picks the columns that
 * make up to five lines in the PC character set and the text that names the file; that text is
 * shortened to a base name, and the base is then made unique among the names taken. The texts by
 * which a user picks columns are covered as well: they are parsed into references, which are
 * resolved against the header to the zero-based indexes a mapping holds. The parts are called
 * directly, without a host or files.
 */
#include "csv/label_mapping.h"

#include <gtest/gtest.h>

#include "csv/columns.h"

namespace {

using pronset::csv::ColumnIndexes;
using pronset::csv::MapRow;
using pronset::csv::RowMapping;
using Lines = std::array<std::string, 5>;

// One column for each line, by zero-based index, and no name column, so the file name has to come
// from the lines.
RowMapping FirstFive(bool keepEmpty = false) { return RowMapping{{{0}, {1}, {2}, {3}, {4}}, std::nullopt, keepEmpty}; }

// One row with two expected results, since the same fields are mapped once with empty lines
// dropped and once with them kept.
struct RowCase {
  const char* what;
  std::vector<std::string> fields;
  Lines moved;  // empty fields leave no line
  Lines kept;   // --keep-empty
  // The case by its words in ctest's output.
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.what; }
};

class MapRowCases : public testing::TestWithParam<RowCase> {};

TEST_P(MapRowCases, EmptyFieldsMoveTheLinesUpUnlessKept) {
  const RowCase& c = GetParam();
  EXPECT_EQ(MapRow(c.fields, FirstFive()).lines, c.moved) << c.what;
  EXPECT_EQ(MapRow(c.fields, FirstFive(true)).lines, c.kept) << c.what << ", kept";
}

// A field of blanks only is dropped like an empty one when lines move up, but keeps its three
// blanks when empty lines are kept. Rows shorter than five fields are filled up with empty lines
// in both modes.
INSTANTIATE_TEST_SUITE_P(
    Table, MapRowCases,
    testing::Values(
        RowCase{"all five", {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
        RowCase{"no company name",
                {"Mr John Smith", "", "1 High Street", "Testville", "TV1 2AB"},
                {"Mr John Smith", "1 High Street", "Testville", "TV1 2AB", ""},
                {"Mr John Smith", "", "1 High Street", "Testville", "TV1 2AB"}},
        RowCase{"several gaps and a first one", {"", "b", "", "", "e"}, {"b", "e", "", "", ""}, {"", "b", "", "", "e"}},
        RowCase{"blanks only count as empty; kept as they are",
                {"a", "   ", "c", "", ""},
                {"a", "c", "", "", ""},
                {"a", "   ", "c", "", ""}},
        RowCase{"a short row", {"a", "", "c"}, {"a", "c", "", "", ""}, {"a", "", "c", "", ""}},
        RowCase{"columns past the fifth are not read",
                {"a", "b", "c", "d", "e", "f"},
                {"a", "b", "c", "d", "e"},
                {"a", "b", "c", "d", "e"}},
        RowCase{"leading blanks of a line stay", {"  a", "b "}, {"  a", "b ", "", "", ""}, {"  a", "b ", "", "", ""}}));

TEST(MapRow, JoinsColumnsWithABlankLeavingOutThoseWithoutText) {
  const RowMapping mapping{{{0, 1, 2}, {3, 4}, {5}}, std::nullopt, false};
  const auto row = MapRow({"John", "", "Smith", "", "", "Leeds"}, mapping);
  EXPECT_EQ(row.lines, (Lines{"John Smith", "Leeds", "", "", ""}));
}

// The limit is inclusive: 29 characters stay whole, 30 lose one. The cut lines are reported
// counting from 1, so lines[1] and lines[3] appear as 2 and 4.
TEST(MapRow, CutsLinesToTwentyNineCharactersAndSaysWhich) {
  const std::string thirty(30, 'x');
  const auto row = MapRow({"short", thirty, std::string(29, 'y'), thirty + "zz"}, FirstFive());
  EXPECT_EQ(row.lines[1], std::string(29, 'x'));
  EXPECT_EQ(row.lines[2], std::string(29, 'y'));
  EXPECT_EQ(row.lines[3], std::string(29, 'x'));
  EXPECT_EQ(row.cutLines, (std::vector<int>{2, 4}));
}

// The text is 58 bytes of UTF-8 but 29 bytes once converted, so the length has to be measured
// after the conversion; measured before, half the line would be lost.
TEST(MapRow, CountsCharactersInThePcSetNotUtf8Bytes) {
  std::string text;
  for (int i = 0; i < 29; ++i) text += "\xC3\xBC";
  const auto row = MapRow({text}, FirstFive());
  EXPECT_EQ(row.lines[0], std::string(29, '\x81'));
  EXPECT_TRUE(row.cutLines.empty());
}

// Blanks and tabs are not text, and neither is anything in a column the mapping does not use, like
// the sixth one here.
TEST(MapRow, ARowWithoutTextHasNone) {
  EXPECT_FALSE(MapRow({"", " ", "\t", "", ""}, FirstFive()).hasText);
  EXPECT_FALSE(MapRow({}, FirstFive(true)).hasText);
  EXPECT_FALSE(MapRow({"", "", "", "", "", "text past the lines"}, FirstFive()).hasText);
  EXPECT_TRUE(MapRow({"", "", "", "", "x"}, FirstFive()).hasText);
  // A name column counts as text even when the five lines are empty, so such a row still stands
  // for a label; a blank name does not count.
  RowMapping named = FirstFive(true);
  named.name = ColumnIndexes{5};
  EXPECT_TRUE(MapRow({"", "", "", "", "", "EMPTY"}, named).hasText) << "an empty label of a name of its own";
  EXPECT_FALSE(MapRow({"", "", "", "", "", " "}, named).hasText);
}

TEST(MapRow, NamesTheFileAfterTheNameColumnOrElseTheFirstLineWithText) {
  RowMapping mapping = FirstFive(true);
  EXPECT_EQ(MapRow({"", "Jones & Co", "x"}, mapping).nameText, "Jones & Co") << "line 1 is empty, kept";
  // Several name columns are joined by a blank, as line columns are. When they hold only blanks
  // the name falls back to the lines, and the empty first line is passed over for Brown Ltd.
  mapping.name = ColumnIndexes{5, 6};
  EXPECT_EQ(MapRow({"a", "b", "c", "d", "e", "Ann", "Jones"}, mapping).nameText, "Ann Jones");
  EXPECT_EQ(MapRow({"", "Brown Ltd", "c", "d", "e", "", " "}, mapping).nameText, "Brown Ltd")
      << "an empty name column: the first line with text";
}

// Both lists hold the original characters in UTF-8. The \xC3\xB3 has a code of its own in the PC
// set, 0xA2, and so is in neither list. The empty second field moves the third one up to lines[1].
TEST(MapRow, ListsTheCharactersTransliteratedAndThoseThatBecameQuestionMarks) {
  const auto row = MapRow({"\xE2\x82\xAC"
                           "5",
                           "",
                           "\xC5\x81\xC3\xB3"
                           "d\xC5\xBA \xE2\x9C\x93"},
                          FirstFive());
  EXPECT_EQ(row.lines[0], "EUR5");
  EXPECT_EQ(row.lines[1],
            "L\xA2"
            "dz ?");
  EXPECT_EQ(row.transliterated, (std::vector<std::string>{"\xE2\x82\xAC", "\xC5\x81", "\xC5\xBA"}));
  EXPECT_EQ(row.replaced, (std::vector<std::string>{"\xE2\x9C\x93"}));
}

// The text is already in the PC set, not UTF-8: capitalising turns the byte 0x81 into 0x9A.
struct BaseNameCase {
  std::string text;
  std::string base;
  // The case by its words in ctest's output.
  friend void PrintTo(const BaseNameCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }
};

class BaseNameCases : public testing::TestWithParam<BaseNameCase> {};

TEST_P(BaseNameCases, CapitalsWithoutBlanksAndForbiddenCharactersCutToEight) {
  EXPECT_EQ(pronset::csv::BaseNameFrom(GetParam().text), GetParam().base) << GetParam().text;
}

// Forbidden characters go before the cut: "Mr John Smith" becomes MRJOHNSMITH and then MRJOHNSM.
// Apostrophe, ampersand and hyphen are allowed. A text with nothing usable gives an empty base,
// which a caller must expect.
INSTANTIATE_TEST_SUITE_P(Table, BaseNameCases,
                         testing::Values(BaseNameCase{"smith", "SMITH"}, BaseNameCase{"Mr John Smith", "MRJOHNSM"},
                                         BaseNameCase{"Dr. P. Green", "DRPGREEN"}, BaseNameCase{"O'Brien", "O'BRIEN"},
                                         BaseNameCase{"a.b:c\\d\"e<f>g,h+i=j/k;l?m", "ABCDEFGH"},
                                         BaseNameCase{"x*y[z]|w", "XYZW"}, BaseNameCase{"Smith & Co", "SMITH&CO"},
                                         BaseNameCase{"M\x81ller", "M\x9ALLER"}, BaseNameCase{"??? ...", ""},
                                         BaseNameCase{"\xFF\x01 ab", "AB"}, BaseNameCase{"AB-C", "AB-C"}));

TEST(LabelNames, NumberTheNameAtItsEndWithinEightCharacters) {
  using pronset::csv::LabelNames;
  // Take remembers the names it hands out, so asking again for the same base gives the next
  // number, starting at 2.
  LabelNames fresh({});
  EXPECT_EQ(fresh.Take("SMITH"), "SMITH.LAB");
  EXPECT_EQ(fresh.Take("SMITH"), "SMITH2.LAB");
  EXPECT_EQ(fresh.Take("SMITH"), "SMITH3.LAB");
  EXPECT_EQ(fresh.Take("JONES"), "JONES.LAB");

  // The lowest free number is used, not the one after the highest: 2 fills the gap, then 3 is
  // taken and 4 follows.
  LabelNames holes({"SMITH.LAB", "SMITH3.LAB"});
  EXPECT_EQ(holes.Take("SMITH"), "SMITH2.LAB");
  EXPECT_EQ(holes.Take("SMITH"), "SMITH4.LAB");
  LabelNames bareFree({"SMITH2.LAB"});
  EXPECT_EQ(bareFree.Take("SMITH"), "SMITH.LAB");
  EXPECT_EQ(bareFree.Take("SMITH"), "SMITH3.LAB");

  // With JOHNSTON and JOHNSTO2 to JOHNSTO9 taken, the number needs two digits and the base shrinks
  // to six letters: JOHNST10. The base JOHNSTO2 then runs through the same taken names, finds 10
  // used by the call before, and gets 11.
  std::set<std::string> taken{"JOHNSTON.LAB"};
  for (int n = 2; n <= 9; ++n) taken.insert("JOHNSTO" + std::to_string(n) + ".LAB");
  LabelNames cut(taken);
  EXPECT_EQ(cut.Take("JOHNSTON"), "JOHNST10.LAB");
  EXPECT_EQ(cut.Take("JOHNSTO2"), "JOHNST11.LAB") << "a base that is another's numbered name";
}

// Commas separate lines and plus signs join columns within a line; blanks around either are
// dropped. An item of digits becomes a number counted from 1, other text a header name.
TEST(ParseLineGroups, ReadsNumbersNamesAndJoins) {
  std::string error;
  const auto lines = pronset::csv::ParseLineGroups("1, Company ,Street+Town,4+ 5", error);
  ASSERT_TRUE(lines) << error;
  ASSERT_EQ(lines->size(), 4u);
  EXPECT_EQ((*lines)[0][0].number, 1);
  EXPECT_EQ((*lines)[1][0].header, "Company");
  ASSERT_EQ((*lines)[2].size(), 2u);
  EXPECT_EQ((*lines)[2][1].header, "Town");
  EXPECT_EQ((*lines)[3][1].number, 5);
}

// Zero cannot be a column number, because a reference with number 0 is one by header name.
TEST(ParseLineGroups, RefusesEmptyItemsColumnZeroAndMoreThanFiveLines) {
  for (const char* text : {"1,,2", "1+", "", "0", "1,2,3,4,5,6"}) {
    std::string error;
    EXPECT_FALSE(pronset::csv::ParseLineGroups(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ResolveColumns, FindsHeaderNamesWithoutRegardToCaseAndChecksNumbers) {
  using pronset::csv::ColumnRef;
  using pronset::csv::ResolveColumns;
  const std::vector<std::string> header{"Name", " Post code ", "Town"};
  std::string error;
  // Numbers count from 1 and indexes from 0, so column 3 resolves to 2. Blanks around a header
  // name are ignored along with its case, which lets "post CODE" find " Post code " at index 1.
  const auto found = ResolveColumns({ColumnRef{0, "post CODE"}, ColumnRef{3, {}}}, &header, 3, error);
  ASSERT_TRUE(found) << error;
  EXPECT_EQ(*found, (ColumnIndexes{1, 2}));

  EXPECT_FALSE(ResolveColumns({ColumnRef{0, "County"}}, &header, 3, error));
  EXPECT_EQ(error, "no column named \"County\" in the header");
  EXPECT_FALSE(ResolveColumns({ColumnRef{4, {}}}, &header, 3, error));
  EXPECT_EQ(error, "column 4 does not exist: the widest row has 3 columns");
  // Without a header a name has nothing to match, so the message must point the user to the
  // option.
  EXPECT_FALSE(ResolveColumns({ColumnRef{0, "Town"}}, nullptr, 3, error));
  EXPECT_NE(error.find("--header"), std::string::npos) << error;
}

}  // namespace
