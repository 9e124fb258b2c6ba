/*
 * Feeds small texts to the CSV parser, the separator finder, the byte order mark helpers and the
 * CSV writer, and compares the results with literal ones. Most cases sit in tables: a struct holds
 * an input and what must come of it, and one parameterised test runs over the table. Fields
 * reduces a parse to its text so that whole results compare at once, while record line numbers and
 * unclosed quotes have tests of their own. The writer is also checked against the parser, by
 * reading back the row it has just written.
 */
#include "csv/csv_text.h"

#include <gtest/gtest.h>

namespace {

using pronset::csv::CsvField;
using pronset::csv::CsvRow;
using pronset::csv::DetectSeparator;
using pronset::csv::ParseCsv;
using Records = std::vector<std::vector<std::string>>;

// Leaves out each record's line number, so a parse can be compared with nested string lists in a
// single check.
std::vector<std::vector<std::string>> Fields(const pronset::csv::CsvParse& parsed) {
  Records fields;
  for (const auto& record : parsed.records) fields.push_back(record.fields);
  return fields;
}

struct ParseCase {
  const char* what;
  std::string text;
  char separator;
  Records records;
  // The case by its words in ctest's output.
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }
};

class ParseCsvCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCsvCases, GivesTheRecordsASpreadsheetWrote) {
  const ParseCase& c = GetParam();
  const auto parsed = ParseCsv(c.text, c.separator);
  // Records count from 1, so 0 can stand for "no quote was left open".
  EXPECT_EQ(parsed.unclosedRecord, 0) << c.what;
  EXPECT_EQ(Fields(parsed), c.records) << c.what;
}

// In the doubled quotes case the second field is four quotes: the outer two delimit it and the
// inner pair stands for one quote. An empty line gives a record with one empty field, but an empty
// text gives no record at all. A last record counts with or without a line end, and a final line
// end does not start another.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseCsvCases,
    testing::Values(
        ParseCase{"plain fields, CR LF", "a,b,c\r\nd,e,f\r\n", ',', {{"a", "b", "c"}, {"d", "e", "f"}}},
        ParseCase{"LF alone and no line end at the end", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
        ParseCase{"CR alone ends a record", "a\rb\r", ',', {{"a"}, {"b"}}},
        ParseCase{"a separator inside quotes", "\"Smith, John\",x\r\n", ',', {{"Smith, John", "x"}}},
        ParseCase{"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", ',', {{"say \"hi\"", "\""}}},
        ParseCase{"an empty quoted field", "\"\",b\n", ',', {{"", "b"}}},
        ParseCase{"line breaks inside quotes stay in the field",
                  "\"Flat 2\r\n3 Low Road\",\"a\nb\"\r\nnext\r\n",
                  ',',
                  {{"Flat 2\r\n3 Low Road", "a\nb"}, {"next"}}},
        ParseCase{"empty fields and an empty last field", ",a,,\n", ',', {{"", "a", "", ""}}},
        ParseCase{"an empty line in the middle is a record of one empty field", "a\n\nb\n", ',', {{"a"}, {""}, {"b"}}},
        ParseCase{"semicolons", "a;\"b;c\";d\n", ';', {{"a", "b;c", "d"}}},
        ParseCase{"tabs, commas are text", "a,1\tb\n", '\t', {{"a,1", "b"}}},
        ParseCase{"text after a closing quote joins the field", "\"ab\"cd,e\n", ',', {{"abcd", "e"}}},
        ParseCase{"a quote inside an unquoted field is text", "O\"Brien,x\n", ',', {{"O\"Brien", "x"}}},
        ParseCase{"blanks around fields are kept", " a , b \n", ',', {{" a ", " b "}}},
        ParseCase{"UTF-8 passes through", "M\xC3\xBCller,\xE2\x82\xAC\n", ',', {{"M\xC3\xBCller", "\xE2\x82\xAC"}}},
        ParseCase{"nothing at all", "", ',', {}}));

TEST(ParseCsv, CountsTheLinesARecordStartsOnPastLineBreaksInQuotes) {
  const auto parsed = ParseCsv("h\r\n\"a\r\nb\nc\rd\",x\r\nlast\r\n", ',');
  ASSERT_EQ(parsed.records.size(), 3u);
  EXPECT_EQ(parsed.records[0].line, 1);
  EXPECT_EQ(parsed.records[1].line, 2);
  EXPECT_EQ(parsed.records[2].line, 6);
}

TEST(ParseCsv, AnUnclosedQuoteGivesItsRecordAndTheLineItOpenedOn) {
  // The quote before f swallows the rest of the text, g,h included. The third record is therefore
  // never finished: it is reported by number and line, and the records hold just the two before
  // it.
  const auto parsed = ParseCsv("a,b\r\n\"c\",d\r\ne,\"f\r\ng,h\r\n", ',');
  EXPECT_EQ(parsed.unclosedRecord, 3);
  EXPECT_EQ(parsed.unclosedLine, 3);
  EXPECT_EQ(Fields(parsed), (Records{{"a", "b"}, {"c", "d"}}));
}

TEST(ParseCsv, AQuoteOnlyAtTheVeryEndIsUnclosed) {
  // The last byte opens a field on the second record, and the text ends before anything can close
  // it.
  EXPECT_EQ(ParseCsv("a\n\"", ',').unclosedRecord, 2);
  EXPECT_EQ(ParseCsv("\"a\"\"", ',').unclosedRecord, 1) << "a doubled quote does not close the field";
}

// The text handed to the finder and the separator it must choose.
struct SeparatorCase {
  std::string firstLines;
  char separator;
  // The case by its words in ctest's output.
  friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << testing::PrintToString(c.firstLines); }
};

class DetectSeparatorCases : public testing::TestWithParam<SeparatorCase> {};

TEST_P(DetectSeparatorCases, TakesTheOneThatSplitsTheFirstRowsAlike) {
  EXPECT_EQ(DetectSeparator(GetParam().firstLines), GetParam().separator) << GetParam().firstLines;
}

// With "a,b,c,d;e", "f;g", "h;i" the comma splits the rows into 4, 1 and 1 fields and the
// semicolon into 2, 2 and 2, so the semicolon wins. In the last case the line break and the
// semicolon are inside quotes, which leaves the comma as the one separator that splits anything.
// Text without a separator gives the comma too.
INSTANTIATE_TEST_SUITE_P(Table, DetectSeparatorCases,
                         testing::Values(SeparatorCase{"a,b,c\n", ','}, SeparatorCase{"a;b;c\n", ';'},
                                         SeparatorCase{"a\tb\tc\n", '\t'}, SeparatorCase{"a|b|c\n", '|'},
                                         SeparatorCase{"\"x,y,z\";b\n", ';'},  // commas in quotes do not count
                                         SeparatorCase{"a;b,c\n", ','},        // a tie: the comma
                                         SeparatorCase{"one column\n", ','},
                                         // the most rows alike, not the most separators on the first line
                                         SeparatorCase{"a,b,c,d;e\nf;g\nh;i\n", ';'},
                                         SeparatorCase{
                                             "M\xC3\xBCller, Hans;K\xC3\xB6nigstr. 1, Hinterhaus;10115 Berlin\n", ';'},
                                         SeparatorCase{"Name;Town\n\"Smith, J\";Leeds\n\"Jones, A\";York\n", ';'},
                                         SeparatorCase{"\"a\nb;c\",d,e\nf", ','}));

TEST(ByteOrderMark, IsDroppedOnlyAtTheStart) {
  EXPECT_EQ(pronset::csv::WithoutByteOrderMark("\xEF\xBB\xBFName,x"), "Name,x");
  // The same three bytes further on are ordinary text and must stay.
  EXPECT_EQ(pronset::csv::WithoutByteOrderMark("Name,\xEF\xBB\xBF"), "Name,\xEF\xBB\xBF");
  // FF FE at the start marks little-endian UTF-16; the UTF-8 mark on the next line must not be
  // taken for it.
  EXPECT_TRUE(pronset::csv::IsUtf16("\xFF\xFEN\0a"));
  EXPECT_FALSE(pronset::csv::IsUtf16("\xEF\xBB\xBFName"));
}

// A field's text and how it must look in a row separated by commas.
struct FieldCase {
  std::string field;
  std::string written;
  // The case by its words in ctest's output.
  friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << testing::PrintToString(c.field); }
};

class CsvFieldCases : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldCases, QuotesOnlyWhereNeeded) {
  EXPECT_EQ(CsvField(GetParam().field, ','), GetParam().written);
  // The second field shows that the first one ended where it should: a comma or line break left
  // unquoted would move "end" to another field or record.
  EXPECT_EQ(Fields(ParseCsv(CsvRow({GetParam().field, "end"}, ','), ',')), (Records{{GetParam().field, "end"}}))
      << "reads back as written";
}

// A leading blank is quoted although the parser keeps blanks anyway. A semicolon is left bare,
// because quoting depends on the separator in use and that is the comma here.
INSTANTIATE_TEST_SUITE_P(Table, CsvFieldCases,
                         testing::Values(FieldCase{"Mr John Smith", "Mr John Smith"}, FieldCase{"", ""},
                                         FieldCase{"Smith, John", "\"Smith, John\""},
                                         FieldCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                         FieldCase{"two\r\nlines", "\"two\r\nlines\""}, FieldCase{"a\nb", "\"a\nb\""},
                                         FieldCase{" indented", "\" indented\""}, FieldCase{"a;b", "a;b"},
                                         FieldCase{"M\xC3\xBCller", "M\xC3\xBCller"}));

TEST(CsvRow, EndsInCrLfAndQuotesForItsOwnSeparator) {
  // With a semicolon as separator, "b;c" needs quotes and "d,e" does not.
  EXPECT_EQ(CsvRow({"a", "b;c", "d,e"}, ';'), "a;\"b;c\";d,e\r\n");
  // Empty fields are written as nothing, not as a pair of quotes, so three of them leave two
  // commas.
  EXPECT_EQ(CsvRow({"", "", ""}, ','), ",,\r\n");
}

}  // namespace
