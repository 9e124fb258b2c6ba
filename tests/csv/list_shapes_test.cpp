// Address lists as real programs save them: their encodings, separators
// and line ends need no flags.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "csv/import_run.h"
#include "label_dir.h"

namespace {

using csv_testing::LabelBytes;
using csv_testing::LabelDir;
using pronset::csv::Encoding;
using pronset::csv::ImportOptions;

// UTF-16 little-endian of ASCII and Latin-1 text, after its byte-order mark.
std::string Utf16le(const std::string& latin1) {
  // Latin-1 codes equal the first 256 Unicode code points, so a zero after each byte gives the
  // UTF-16 unit: \xFC becomes FC 00. The braces matter, as std::string(c, '\0') would mean c
  // copies of a zero byte.
  std::string bytes = "\xFF\xFE";
  for (const char c : latin1) bytes += std::string{c, '\0'};
  return bytes;
}

// Three encodings meet in a case: the list is in the raw bytes of its source program, the file
// name in UTF-8, and the label lines in the PC set. Empty lines are given as one blank because
// that is how a label file stores them, and LabelBytes adds only the line ends.
struct ShapeCase {
  const char* what;
  std::string list;
  std::string file;  // the label file of the first data row
  std::array<std::string, 5> lines;
  std::string notice;  // a line the report must hold, or empty
  // The case by its words in ctest's output.
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }
};

class ListShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(ListShapes, ImportWithoutFlags) {
  const ShapeCase& c = GetParam();
  LabelDir d;
  ImportOptions options;
  // The header is the only thing told to the import; encoding, separator and line ends have to be
  // found from the bytes.
  options.header = true;
  ASSERT_EQ(d.Import(c.list, options), 0) << c.what << ": " << d.report.str();
  EXPECT_EQ(d.host.FileBytes(c.file), LabelBytes(c.lines)) << c.what << ": " << d.report.str();
  if (!c.notice.empty()) {
    EXPECT_NE(d.report.str().find(c.notice), std::string::npos) << c.what << ": " << d.report.str();
  }
  // A quoted question mark in the report fails the case even when the label file is right.
  EXPECT_EQ(d.report.str().find("\"?\""), std::string::npos) << c.what << ": " << d.report.str();
}

// The Windows-1252 list is recognised because a lone \xFC is not valid UTF-8. Its curly quotes
// become plain ones and \x80 becomes EUR; the name drops blank and quotes and is cut to eight
// characters, J\xC3\x9CRGENBO. In the semicolon list the quoted commas must not be taken for
// separators, and the comma stays in the label line but not in SMITHJOH.
INSTANTIATE_TEST_SUITE_P(
    Table, ListShapes,
    testing::Values(ShapeCase{"Excel UTF-8 with a byte-order mark",
                              "\xEF\xBB\xBFName,Stra\xC3\x9F"
                              "e\r\nJ\xC3\xBCrgen,Hauptstra\xC3\x9F"
                              "e 1\r\n",
                              "J\xC3\x9CRGEN.LAB",
                              {"J\x81rgen",
                               "Hauptstra\xE1"
                               "e 1",
                               " ", " ", " "},
                              ""},
                    ShapeCase{"Excel Windows-1252",
                              "Name;Stra\xDF"
                              "e\r\nJ\xFCrgen \x93"
                              "Bob\x94;Caf\xE9 \x80 2\r\n",
                              "J\xC3\x9CRGENBO.LAB",
                              {"J\x81rgen \"Bob\"", "Caf\x82 EUR 2", " ", " ", " "},
                              "standard input: not UTF-8: read as Windows-1252"},
                    ShapeCase{"Excel Unicode text: UTF-16, tab-separated",
                              Utf16le("Name\tTown\r\nM\xFCller\tK\xF6ln\r\n"),
                              "M\xC3\x9CLLER.LAB",
                              {"M\x81ller", "K\x94ln", " ", " ", " "},
                              "separator: tab"},
                    ShapeCase{"LibreOffice with semicolons",
                              "Name;Street;Town\n\"Smith, John\";\"1 High St\";Leeds\n\"Jones, Ann\";2 Low Rd;York\n",
                              "SMITHJOH.LAB",
                              {"Smith, John", "1 High St", "Leeds", " ", " "},
                              "separator: semicolon"},
                    ShapeCase{"CR-only line ends",
                              "Name,Town\rAdams,Hull\rBrown,Ely\r",
                              "ADAMS.LAB",
                              {"Adams", "Hull", " ", " ", " "},
                              ""}));

// An address list with the label expected for its row, written as in ShapeCase: file name in
// UTF-8, lines in the PC set.
struct AddressCase {
  const char* what;
  std::string list;
  // A row whose country equals this one gets no country line, as with France below; when it is
  // empty, the country is printed.
  std::string homeCountry;
  std::string file;
  std::array<std::string, 5> lines;
  std::string mapping;  // the "lines: ..." report, when checked
  // The case by its words in ctest's output.
  friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.what; }
};

class AddressExports : public testing::TestWithParam<AddressCase> {};

// Only the home country is set, so the header row, the columns to use and their order on the label
// all have to be worked out from the column names.
TEST_P(AddressExports, BecomeAddressLabelsWithoutFlags) {
  const AddressCase& c = GetParam();
  LabelDir d;
  ImportOptions options;
  options.homeCountry = c.homeCountry;
  ASSERT_EQ(d.Import(c.list, options), 0) << c.what << ": " << d.report.str();
  EXPECT_EQ(d.host.FileBytes(c.file), LabelBytes(c.lines)) << c.what << ": " << d.report.str();
  if (!c.mapping.empty()) {
    // The prefix and the line end are part of the search, so the whole mapping line must match,
    // with no column missing or added at its end.
    EXPECT_NE(d.report.str().find("standard input: lines: " + c.mapping + "\n"), std::string::npos)
        << c.what << ": " << d.report.str();
  }
}

// The mapping report names the columns of a line, not their order on the label: Postal Code + City
// + Region prints as "Springfield, IL 62701" for the USA, while France and Germany put the code
// first and the United Kingdom gives it a line of its own. A line break inside a street field
// becomes a comma and a blank, but a formatted address standing alone is split into lines. Files
// are named after the family name where there is such a column, so Doe and not Jane Doe; "Name"
// plays that part when it stands beside "Vorname".
INSTANTIATE_TEST_SUITE_P(
    Table, AddressExports,
    testing::Values(
        AddressCase{"Google Contacts",
                    "Name,Given Name,Family Name,Organization 1 - Name,Address 1 - Formatted,Address 1 - Street,"
                    "Address 1 - City,Address 1 - Region,Address 1 - Postal Code,Address 1 - Country\r\n"
                    "Jane Doe,Jane,Doe,Acme Inc.,\"1 Main St\nApt 4\nSpringfield, IL 62701\nUSA\",\"1 Main St\nApt 4\","
                    "Springfield,IL,62701,USA\r\n",
                    "",
                    "DOE.LAB",
                    {"Jane Doe", "Acme Inc.", "1 Main St, Apt 4", "Springfield, IL 62701", "USA"},
                    "Given Name + Family Name | Organization 1 - Name | Address 1 - Street | "
                    "Address 1 - Postal Code + Address 1 - City + Address 1 - Region | Address 1 - Country"},
        AddressCase{"Google Contacts with only the formatted address",
                    "Name,Address 1 - Formatted\r\nJane Doe,\"1 Main St\nSpringfield\nUSA\"\r\n",
                    "",
                    "JANEDOE.LAB",
                    {"Jane Doe", "1 Main St", "Springfield", "USA", " "},
                    ""},
        AddressCase{"Outlook, the home address when there is no business one",
                    "First Name,Last Name,Company,Business Street,Business City,Business Postal Code,"
                    "Business Country/Region,Home Street,Home City,Home Postal Code,Home Country/Region\r\n"
                    "Ann,Jones,,,,,,2 Low Road,Leeds,LS1 1AA,United Kingdom\r\n",
                    "United Kingdom",
                    "JONES.LAB",
                    {"Ann Jones", "2 Low Road", "Leeds", "LS1 1AA", " "},
                    ""},
        AddressCase{"Thunderbird",
                    "First Name,Last Name,Display Name,Nickname,Primary Email,Work Address,Work Address 2,Work City,"
                    "Work State,Work ZipCode,Work Country,Organization\r\n"
                    "Paul,Martin,Paul Martin,,p@example.org,12 rue de la Paix,,Paris,,75002,France,Martin SA\r\n",
                    "France",
                    "MARTIN.LAB",
                    {"Paul Martin", "Martin SA", "12 rue de la Paix", "75002 Paris", " "},
                    ""},
        AddressCase{"a German list: Vorname and Name",
                    "Vorname;Name;Firma;Stra\xC3\x9F"
                    "e;PLZ;Ort;Land\nHans;M\xC3\xBCller;;K\xC3\xB6nigstr. 1;10115;Berlin;Deutschland\n",
                    "",
                    "M\xC3\x9CLLER.LAB",
                    {"Hans M\x81ller", "K\x94nigstr. 1", "10115 Berlin", "Deutschland", " "},
                    "Vorname + Name | Firma | Stra\xC3\x9F"
                    "e | PLZ + Ort | Land"},
        AddressCase{"a French list",
                    "Pr\xC3\xA9nom;Nom;Soci\xC3\xA9t\xC3\xA9;Rue;Code postal;Ville;Pays\n"
                    "Marie;Durand;;5 rue Victor Hugo;69002;Lyon;France\n",
                    "France",
                    "DURAND.LAB",
                    {"Marie Durand", "5 rue Victor Hugo", "69002 Lyon", " ", " "},
                    ""}));

// The column is asked for in UTF-8, two bytes for the sharp s, but the list has the single byte
// \xDF, so comparing the raw bytes would never find it.
TEST(ListEncodings, HeaderNamesMatchAfterTheSameConversion) {
  LabelDir d;
  ImportOptions options;
  options.header = true;
  std::string error;
  options.lines = *pronset::csv::ParseLineGroups(
      "Stra\xC3\x9F"
      "e",
      error);
  ASSERT_EQ(d.Import("Name;Stra\xDF"
                     "e\r\nAdams;Hauptstra\xDF"
                     "e 1\r\n",
                     options),
            0)
      << d.report.str();
  EXPECT_EQ(d.host.FileBytes("HAUPTSTR.LAB"), LabelBytes({"Hauptstra\xE1"
                                                          "e 1",
                                                          " ", " ", " ", " "}));
}

// A lone \x81 is not UTF-8, so a guess would end at Windows-1252, where that byte has no
// character; in code page 437 it is the u with umlaut.
TEST(ListEncodings, EncodingGivenOverridesTheGuess) {
  LabelDir d;
  ImportOptions options;
  options.encoding = Encoding::Cp437;
  ASSERT_EQ(d.Import("M\x81ller\n", options), 0) << d.report.str();
  EXPECT_EQ(d.host.FileBytes("M\xC3\x9CLLER.LAB"), LabelBytes({"M\x81ller", " ", " ", " ", " "}));
  // The report must not mention the fallback, which shows that the given encoding was used without
  // guessing.
  EXPECT_EQ(d.report.str().find("Windows-1252"), std::string::npos);
}

TEST(ListRows, OnlyTheRowsChosenAreImported) {
  LabelDir d;
  ImportOptions options;
  options.header = true;
  // Rows are counted from 1 with the header as the first, and both ends are included: 3 to 4 means
  // B and C. Counting from the first data row would give C and D instead.
  options.rows = pronset::csv::RowRange{3, 4};
  ASSERT_EQ(d.Import("Name\nA\nB\nC\nD\n", options), 0) << d.report.str();
  EXPECT_FALSE(d.host.FileBytes("A.LAB"));
  EXPECT_TRUE(d.host.FileBytes("B.LAB"));
  EXPECT_TRUE(d.host.FileBytes("C.LAB"));
  EXPECT_FALSE(d.host.FileBytes("D.LAB"));
  // The count backs up the four file checks, since it would also show a label written under some
  // other name.
  EXPECT_NE(d.report.str().find("2 labels written"), std::string::npos) << d.report.str();
}

}  // namespace
