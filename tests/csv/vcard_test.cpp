// vCard files as address books export them become address labels.
#include "csv/vcard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "csv/import_run.h"
#include "label_dir.h"

namespace {

using csv_testing::LabelBytes;
using csv_testing::LabelDir;
using pronset::csv::ImportOptions;

struct CardCase {
  const char* what;
  std::string vcf;
  // Made from the family name in capitals, cut to eight letters: Appleseed gives APPLESEE.LAB. It
  // is written in UTF-8, unlike the lines below.
  std::string file;
  // Code page bytes, so a u with umlaut is \x81. A line without text is a single blank, not an
  // empty string.
  std::array<std::string, 5> lines;
  // The case by its words in ctest's output.
  friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.what; }
};

class VcardExports : public testing::TestWithParam<CardCase> {};

TEST_P(VcardExports, GiveAnAddressLabelPerCard) {
  const CardCase& c = GetParam();
  LabelDir d;
  // Stops here on failure, as there would be no label file to compare; the report says what went
  // wrong.
  ASSERT_EQ(d.Import(c.vcf), 0) << c.what << ": " << d.report.str();
  EXPECT_EQ(d.host.FileBytes(c.file), LabelBytes(c.lines)) << c.what << ": " << d.report.str();
  EXPECT_NE(d.report.str().find("1 label written"), std::string::npos) << c.what << ": " << d.report.str();
}

// In the first row N is Latin-1 and FN is UTF-8, so the charset has to be applied property by
// property. In the second, unfolding removes the line break and one blank, and the other blank
// stays: "2 Home Street". The expected place of the postcode differs with the address: before
// Berlin, after the state in San Jose, on its own line below York.
INSTANTIATE_TEST_SUITE_P(
    Table, VcardExports,
    testing::Values(
        CardCase{"2.1 (Android): quoted-printable, a charset, a soft line break",
                 "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1:M\xFCller;J\xFCrgen;;;\r\n"
                 "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BCller\r\n"
                 "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;K=C3=B6nigstra=C3=9Fe=\r\n 1;Berlin;;10115;=\r\n"
                 "Deutschland\r\nEND:VCARD\r\n",
                 "M\xC3\x9CLLER.LAB",
                 {"J\x81rgen M\x81ller",
                  "K\x94nigstra\xE1"
                  "e 1",
                  "10115 Berlin", "Deutschland", " "}},
        CardCase{"3.0 (Apple): grouped properties, the preferred address, folding",
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Appleseed;John;;;\r\nFN:John Appleseed\r\nORG:Apple Inc.;\r\n"
                 "item1.ADR;type=WORK:;;1 Infinite Loop;Cupertino;CA;95014;USA\r\n"
                 "item2.ADR;type=HOME;type=pref:;;2 Home\r\n  Street;San Jose;CA;95112;USA\r\n"
                 "item2.X-ABADR:us\r\nEND:VCARD\r\n",
                 "APPLESEE.LAB",
                 {"John Appleseed", "Apple Inc.", "2 Home Street", "San Jose, CA 95112", "USA"}},
        CardCase{"4.0 (Nextcloud): PREF=1, escapes and a line break in the street",
                 "BEGIN:VCARD\nVERSION:4.0\nFN:Ann Jones\nN:Jones;Ann;;;\n"
                 "ADR;TYPE=home:;;3 Low Road;Leeds;;LS1 1AA;UK\n"
                 "ADR;TYPE=work;PREF=1:;;Flat 2\\n10 Park Lane\\, West;York;;YO1 7HH;United Kingdom\nEND:VCARD\n",
                 "JONES.LAB",
                 {"Ann Jones", "Flat 2, 10 Park Lane, West", "York", "YO1 7HH", "United Kingdom"}}));

TEST(Vcard, CardsWithoutAnAddressAreSkippedAndReported) {
  LabelDir d;
  const std::string vcf =
      "BEGIN:VCARD\nVERSION:3.0\nFN:No Address\nTEL:123\nEND:VCARD\n"
      "BEGIN:VCARD\nVERSION:3.0\nFN:Has One\nADR;TYPE=home:;;1 A St;Ely;;CB7 4AA;\n"
      "ADR;TYPE=work:;;9 Work Rd;Hull;;HU1 1AA;\nEND:VCARD\n";
  ImportOptions options;
  // The second card lists its home address first, so the expected label shows that the choice
  // decides and not the order.
  options.address = pronset::csv::AddressChoice::Work;
  ASSERT_EQ(d.Import(vcf, options), 0) << d.report.str();
  // This card has no N property; the file name comes from FN with the blank left out.
  EXPECT_EQ(d.host.FileBytes("HASONE.LAB"), LabelBytes({"Has One", "9 Work Rd", "HU1 1AA Hull", " ", " "}));
  // Cards are numbered from 1, and a skipped one does not turn the import's result into an error.
  EXPECT_NE(d.report.str().find("card 1: skipped: no address (No Address)\n"), std::string::npos) << d.report.str();
  EXPECT_NE(d.report.str().find("1 label written, 1 card skipped"), std::string::npos) << d.report.str();
}

TEST(Vcard, FormatVcardInsistsEvenAfterOtherLines) {
  LabelDir d;
  ImportOptions options;
  // The text opens with a line that belongs to no card. With the format named, that line is passed
  // over and the card after it is read.
  options.format = pronset::csv::ListFormat::Vcard;
  ASSERT_EQ(d.Import("exported by a tool\nBEGIN:VCARD\nN:Doe;Jo\nADR:;;1 Main St;Ely;;;\nEND:VCARD\n", options), 0)
      << d.report.str();
  // Without FN the name line is put together from N, given name first: "Doe;Jo" becomes "Jo Doe".
  EXPECT_EQ(d.host.FileBytes("DOE.LAB"), LabelBytes({"Jo Doe", "1 Main St", "Ely", " ", " "}));
}

}  // namespace
