/*
 * Imports CSV text into label directories and checks the files written, the LABEL.DAT beside them,
 * the report and the plan of a dry run. Tests of success compare file bytes and messages; tests of
 * failure take a snapshot before and after and expect no difference. LABEL.DAT is also held
 * against what the label program's own scan gives for the same directory. Later tests cover the
 * limit of 899 files and things in the directory that stand in the way of a write, which a dry run
 * must name in the same words as a real one.
 */
#include "csv/import_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "csv/columns.h"
#include "label_dir.h"

namespace {

using csv_testing::LabelBytes;
using csv_testing::LabelDir;
using pronset::csv::ImportOptions;

// Four rows: an empty field in the middle, a line break inside quotes, no text at all, and a comma
// inside quotes. The real import and the dry run both use it, so their results can be compared.
constexpr const char* kList =
    "Mr John Smith,,1 High Street,Testville,TV1 2AB\r\n"
    "Mrs Ann Jones,Jones & Co,\"Flat 2\r\n3 Low Road\",Leeds,LS1 1AA\r\n"
    ",,,,\r\n"
    "\"Brown, Daughters\",,,,\r\n";

// Takes a plain function pointer, so the lambda passed in must not capture anything. What it does
// not set stays at its default.
ImportOptions With(void (*set)(ImportOptions&)) {
  ImportOptions options;
  set(options);
  return options;
}

// The text must be a valid list of columns: the result is used without a check and the error text
// is dropped.
std::vector<pronset::csv::ColumnGroup> Lines(const std::string& text) {
  std::string error;
  return *pronset::csv::ParseLineGroups(text, error);
}

TEST(Import, WritesALabelFilePerRowAndLabelDatAsTheScanWould) {
  LabelDir d;
  ASSERT_EQ(d.Import(kList), 0) << d.report.str();
  // The name is made of the first eight letters in capitals, blanks left out: "Mr John Smith"
  // gives MRJOHNSM. The empty second field is dropped and the lines below move up.
  EXPECT_EQ(d.host.FileBytes("MRJOHNSM.LAB"),
            LabelBytes({"Mr John Smith", "1 High Street", "Testville", "TV1 2AB", " "}));
  // The address field counts as two lines, which makes six in all. The label holds five, so "LS1
  // 1AA" is left out and the report says so.
  EXPECT_EQ(d.host.FileBytes("MRSANNJO.LAB"),
            LabelBytes({"Mrs Ann Jones", "Jones & Co", "Flat 2", "3 Low Road", "Leeds"}))
      << "a field's lines fill a label line each";
  EXPECT_EQ(d.host.FileBytes("BROWNDAU.LAB"), LabelBytes({"Brown, Daughters", " ", " ", " ", " "}));
  // Read before the scan is run, since the scan leaves a LABEL.DAT of its own in the directory.
  const auto written = d.host.FileBytes("LABEL.DAT");
  // The number is the count of labels plus one, 4 for three files. The names are sorted, not in
  // row order.
  EXPECT_EQ(written, "4\r\n\r\nBROWNDAU.LAB\r\nMRJOHNSM.LAB\r\nMRSANNJO.LAB\r\n");
  EXPECT_EQ(written, d.ScannedDirectoryFile());
  EXPECT_EQ(d.report.str(),
            "standard input: separator: comma (found from the first rows)\n"
            "row 2: MRSANNJO.LAB: 1 line past the fifth left out\n"
            "row 3: skipped: no text\n"
            "3 labels written, 1 row skipped, 0 names changed; LABEL.DAT lists 3 labels\n");
}

TEST(Import, LabelDatListsTheFilesThereBeforeAsTheScanDoes) {
  LabelDir d;
  d.host.PutFile("zed.lab", "Zed\r\n");
  d.host.PutFile("AB-C.LAB", "x\r\n");
  d.host.PutFile("notes.txt", "x\r\n");
  std::filesystem::create_directory(d.host.Dir() + "/SUB.LAB");
  ASSERT_EQ(d.Import("ab\nabc\nt\xC3\xA9\n"), 0) << d.report.str();
  const auto written = d.host.FileBytes("LABEL.DAT");
  // Six entries make 7. Lower-case names are listed in capitals and the directory SUB.LAB counts,
  // as it does in the scan, while notes.txt does not. The accented letter becomes its capital,
  // byte 90 in the PC character set.
  EXPECT_EQ(written, "7\r\n\r\nAB-C.LAB\r\nAB.LAB\r\nABC.LAB\r\nSUB.LAB\r\nT\x90.LAB\r\nZED.LAB\r\n");
  EXPECT_EQ(written, d.ScannedDirectoryFile());
}

TEST(Import, SameNamesAreNumberedAndExistingFilesKept) {
  LabelDir d;
  d.host.PutFile("smith.lab", "Old Smith\r\n");
  // Names are compared without regard to case or to blanks, so the three Smiths all meet the
  // existing smith.lab and take 2, 3 and 4.
  ASSERT_EQ(d.Import("Smith,a\nsmith,b\n  SMITH  ,c\nJohnston,d\nJohnston,e\n"), 0);
  EXPECT_EQ(d.host.FileBytes("smith.lab"), "Old Smith\r\n");
  EXPECT_EQ(d.host.FileBytes("SMITH2.LAB"), LabelBytes({"Smith", "a", " ", " ", " "}));
  EXPECT_EQ(d.host.FileBytes("SMITH3.LAB"), LabelBytes({"smith", "b", " ", " ", " "}));
  EXPECT_EQ(d.host.FileBytes("SMITH4.LAB"), LabelBytes({"  SMITH  ", "c", " ", " ", " "}));
  EXPECT_TRUE(d.host.FileBytes("JOHNSTON.LAB"));
  // "JOHNSTON" already fills eight characters, so the number takes the place of the last letter.
  EXPECT_EQ(d.host.FileBytes("JOHNSTO2.LAB"), LabelBytes({"Johnston", "e", " ", " ", " "}));
  const std::string report = d.report.str();
  EXPECT_NE(report.find("row 1: SMITH2.LAB: name SMITH.LAB taken, named SMITH2.LAB\n"), std::string::npos) << report;
  EXPECT_NE(report.find("row 5: JOHNSTO2.LAB: name JOHNSTON.LAB taken, named JOHNSTO2.LAB\n"), std::string::npos);
  // Three Smiths and the second Johnston make four changed names.
  EXPECT_NE(report.find("5 labels written, 0 rows skipped, 4 names changed"), std::string::npos) << report;
}

TEST(Import, ReplaceReplacesOnlyTheFileARowNamesNeverANumberedOne) {
  LabelDir d;
  // Longer than its replacement, so any remainder of the old text would show in the comparison.
  d.host.PutFile("SMITH.LAB", "Old Smith\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\nline 6\r\n");
  d.host.PutFile("SMITH2.LAB", "Old Smith 2\r\n");
  std::filesystem::create_directory(d.host.Dir() + "/JONES.LAB");
  // The first Smith replaces SMITH.LAB. For the second that name now belongs to this import, and
  // SMITH2.LAB is there already, so it becomes SMITH3.LAB. Replacing is limited to the name a row
  // asks for itself and does not extend to numbered names.
  ASSERT_EQ(d.Import("Smith,new\nSmith,newer\nJones\n", With([](ImportOptions& o) { o.replace = true; })), 0)
      << d.report.str();
  EXPECT_EQ(d.host.FileBytes("SMITH.LAB"), LabelBytes({"Smith", "new", " ", " ", " "}));
  EXPECT_EQ(d.host.FileBytes("SMITH2.LAB"), "Old Smith 2\r\n") << "another person's label";
  EXPECT_EQ(d.host.FileBytes("SMITH3.LAB"), LabelBytes({"Smith", "newer", " ", " ", " "}));
  EXPECT_EQ(d.host.FileBytes("JONES2.LAB"), LabelBytes({"Jones", " ", " ", " ", " "}))
      << "a directory of the name is never replaced";
  EXPECT_NE(d.report.str().find("row 1: SMITH.LAB: replaces the existing file\n"), std::string::npos) << d.report.str();
  EXPECT_NE(d.report.str().find("row 2: SMITH3.LAB: name SMITH.LAB taken, named SMITH3.LAB\n"), std::string::npos);
  // The replaced file is included in the 3, not added to it.
  EXPECT_NE(d.report.str().find("3 labels written (1 replaced)"), std::string::npos) << d.report.str();
}

TEST(Import, KeepEmptyKeepsEveryFieldOnItsLine) {
  LabelDir d;
  // The first field is empty, so the file is named after the first one that has text. "Jones & Co"
  // loses its blanks and keeps the "&", which makes exactly eight characters.
  ASSERT_EQ(d.Import(",Jones & Co,,Leeds\n", With([](ImportOptions& o) { o.keepEmpty = true; })), 0);
  EXPECT_EQ(d.host.FileBytes("JONES&CO.LAB"), LabelBytes({" ", "Jones & Co", " ", "Leeds", " "}));
}

TEST(Import, TakesSeparatorHeaderByteOrderMarkAndNamedColumns) {
  LabelDir d;
  ImportOptions options;
  options.header = true;
  // "Town+Post code" puts two columns on one label line with a blank between them: "Berlin 10115".
  options.lines = Lines("Name,Company,Street,Town+Post code");
  std::string error;
  // The column that names the file need not be among those printed: "mue01" becomes MUE01.LAB and
  // appears on no line.
  options.name = pronset::csv::ParseColumnGroup("id", error);
  // The byte order mark must go before the header is read, or the first column would not be called
  // "Name". The semicolon is not given but found. The string is split before the "e" because that
  // would be read as another hex digit.
  ASSERT_EQ(d.Import("\xEF\xBB\xBF"
                     "Name;Company;Street;Town;Post code;id\r\n"
                     "M\xC3\xBCller;;Hauptstra\xC3\x9F"
                     "e 1;Berlin;10115;mue01\r\n",
                     options),
            0)
      << d.report.str();
  EXPECT_EQ(d.host.FileBytes("MUE01.LAB"), LabelBytes({"M\x81ller",
                                                       "Hauptstra\xE1"
                                                       "e 1",
                                                       "Berlin 10115", " ", " "}));
}

TEST(Import, ASeparatorGivenOverridesTheOneFound) {
  LabelDir d;
  ImportOptions options;
  // The text holds one comma and one tab, and the finder gives a tie to the comma. It is this
  // option that makes "Smith, John" a single field.
  options.separator = '\t';
  ASSERT_EQ(d.Import("Smith, John\tLeeds\n", options), 0);
  EXPECT_EQ(d.host.FileBytes("SMITH,JO.LAB"), std::nullopt) << "the comma is no name character";
  EXPECT_EQ(d.host.FileBytes("SMITHJOH.LAB"), LabelBytes({"Smith, John", "Leeds", " ", " ", " "}));
}

TEST(Import, ReportsCutLinesTransliteratedCharactersAndThoseWithoutAPcByte) {
  LabelDir d;
  // Two letters have a plain form to fall back on, L and Z; the check mark has none and becomes
  // "?". The file name uses the converted text without the "?", cut to eight letters: LUKASZZA.
  ASSERT_EQ(d.Import("\xC5\x81"
                     "ukasz \xC5\xBB"
                     "ak \xE2\x9C\x93,A very long street name that goes on\n"),
            0);
  // The cut falls after 29 characters, which here leaves the blank behind "that" at the end of the
  // line.
  EXPECT_EQ(d.host.FileBytes("LUKASZZA.LAB"),
            LabelBytes({"Lukasz Zak ?", "A very long street name that ", " ", " ", " "}));
  EXPECT_EQ(d.report.str(),
            "standard input: separator: comma (found from the first rows)\n"
            "row 1: LUKASZZA.LAB: line 2 cut to 29 characters; 2 characters transliterated: \xC5\x81 \xC5\xBB; "
            "1 character without a place in the PC character set became \"?\": \xE2\x9C\x93\n"
            "1 label written, 0 rows skipped, 0 names changed; LABEL.DAT lists 1 label\n");
}

TEST(Import, ARowWithNothingToNameItAfterIsCalledLabel) {
  LabelDir d;
  // Neither dots nor the "?" that replaces the check mark can be used in a name. Both rows fall
  // back to LABEL, and the second is numbered like any other name that is taken.
  ASSERT_EQ(d.Import("...,x\n\xE2\x9C\x93,y\n"), 0);
  EXPECT_EQ(d.host.FileBytes("LABEL.LAB"), LabelBytes({"...", "x", " ", " ", " "}));
  EXPECT_EQ(d.host.FileBytes("LABEL2.LAB"), LabelBytes({"?", "y", " ", " ", " "}));
  EXPECT_NE(d.report.str().find("row 1: LABEL.LAB: no text to name the file after, named LABEL.LAB"),
            std::string::npos);
}

TEST(Import, AnEmptyListWritesNoLabelButLabelDat) {
  LabelDir d;
  d.host.PutFile("A.LAB", "a\r\n");
  ASSERT_EQ(d.Import(""), 0);
  // LABEL.DAT is written even when no row is, and lists the label that was there before.
  EXPECT_EQ(d.host.FileBytes("LABEL.DAT"), "2\r\n\r\nA.LAB\r\n");
}

struct FailureCase {
  const char* what;
  std::string csv;
  std::string lines;  // --lines, when not empty
  bool header;
  // The message without the program and file name, which the test puts in front.
  std::string message;
  // The case by its words in ctest's output.
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }
};

class ImportFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(ImportFailures, SayWhereInOneLineAndWriteNothing) {
  const FailureCase& c = GetParam();
  LabelDir d;
  d.host.PutFile("OLD.LAB", "Old\r\n");
  d.host.PutFile("LABEL.DAT", "2\r\n\r\nOLD.LAB\r\n");
  const auto before = d.Snapshot();
  ImportOptions options;
  // Only the name used in messages; the text itself is handed to Import.
  options.input = "list.csv";
  options.header = c.header;
  if (!c.lines.empty()) options.lines = Lines(c.lines);
  EXPECT_EQ(d.Import(c.csv, options), 1) << c.what;
  // The whole report is this one line, so a failed import must not first announce the separator it
  // found.
  EXPECT_EQ(d.report.str(), "pronset4-csv: list.csv: " + c.message + "\n") << c.what;
  EXPECT_EQ(d.Snapshot(), before) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportFailures,
    testing::Values(FailureCase{"an unclosed quote", "a,b\r\n\"c\r\nd,e\r\n", "", false,
                                "row 2: the quote opened on line 2 is not closed"},
                    FailureCase{"an unclosed quote after a field with a line break", "\"a\nb\",c\n\"d,e\n", "", false,
                                "row 2: the quote opened on line 3 is not closed"},
                    FailureCase{"a column past the widest row", "a,b\nc\n", "1,3", false,
                                "column 3 does not exist: the widest row has 2 columns"},
                    FailureCase{"a header name that is not there", "Name,Town\nx,y\n", "Name,County", true,
                                "no column named \"County\" in the header"},
                    FailureCase{"a name without a header", "Name,Town\nx,y\n", "Name", false,
                                "column \"Name\" is named, but the file has no header (give --header)"},
                    FailureCase{"a program",
                                std::string("\x7F"
                                            "ELF\x02\x01\x01\0\0\0",
                                            10),
                                "", false, "not a text file: CSV or vCard expected"},
                    FailureCase{"a gzip file", std::string("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10), "", false,
                                "not a text file: CSV or vCard expected"},
                    FailureCase{"control bytes without a NUL", "a,b\x01\x02\x03\x04\x05\x06,c\n", "", false,
                                "not a text file: CSV or vCard expected"},
                    FailureCase{"UTF-16 of a program", std::string("\xFF\xFE\x7F\0E\0\0\0", 8), "", false,
                                "not a text file: CSV or vCard expected"}));

TEST(Import, ADryRunMarksWhatWasCutTransliteratedOrBecameAQuestionMark) {
  LabelDir d;
  // The first line is changed in two ways and gets both marks; the second is just too long. The
  // marks stand outside the frame, which shows the 29 columns of the label.
  ASSERT_EQ(d.Import("\xC5\x81ukasz \xE2\x9C\x93,A very long street name that goes on\n",
                     With([](ImportOptions& o) { o.dryRun = true; })),
            0);
  EXPECT_EQ(d.plan.str(),
            "row  file          lines as stored and printed (29 columns)\n"
            "1    LUKASZ.LAB    |Lukasz ?                     | transliterated, \"?\"\n"
            "                   |A very long street name that | cut\n"
            "                   |                             |\n"
            "                   |                             |\n"
            "                   |                             |\n");
}

TEST(Import, ADryRunPrintsThePlanAndWritesNothing) {
  LabelDir d;
  // Takes the name the first row would get, so the plan has to show the numbered one,
  // MRJOHNS2.LAB, just as a real import would choose it.
  d.host.PutFile("MRJOHNSM.LAB", "x\r\n");
  const auto before = d.Snapshot();
  ASSERT_EQ(d.Import(kList, With([](ImportOptions& o) { o.dryRun = true; })), 0);
  EXPECT_EQ(d.Snapshot(), before);
  // The frame is always five lines high. A skipped row keeps its row number and has a dash for the
  // file, and the sixth line of row 2 is mentioned below its label.
  EXPECT_EQ(d.plan.str(),
            "row  file          lines as stored and printed (29 columns)\n"
            "1    MRJOHNS2.LAB  |Mr John Smith                |\n"
            "                   |1 High Street                |\n"
            "                   |Testville                    |\n"
            "                   |TV1 2AB                      |\n"
            "                   |                             |\n"
            "2    MRSANNJO.LAB  |Mrs Ann Jones                |\n"
            "                   |Jones & Co                   |\n"
            "                   |Flat 2                       |\n"
            "                   |3 Low Road                   |\n"
            "                   |Leeds                        |\n"
            "                   1 line past the fifth left out\n"
            "3    -             skipped: no text\n"
            "4    BROWNDAU.LAB  |Brown, Daughters             |\n"
            "                   |                             |\n"
            "                   |                             |\n"
            "                   |                             |\n"
            "                   |                             |\n");
  // The row messages are those of a real import; the separate last line says what would be written
  // and that nothing was.
  EXPECT_EQ(d.report.str(),
            "standard input: separator: comma (found from the first rows)\n"
            "row 1: MRJOHNS2.LAB: name MRJOHNSM.LAB taken, named MRJOHNS2.LAB\n"
            "row 2: MRSANNJO.LAB: 1 line past the fifth left out\n"
            "row 3: skipped: no text\n"
            "dry run: 3 labels to write, 1 row skipped, 1 name changed; nothing written\n");
}

// n label files A0001.LAB, A0002.LAB, ... already in the directory.
void FillDirectory(LabelDir& d, int n) {
  for (int i = 1; i <= n; ++i) {
    std::string digits = std::to_string(i);
    d.host.PutFile("A" + std::string(4 - digits.size(), '0') + digits + ".LAB", "x\r\n");
  }
}

// The number is part of the file name, so no row shares a name with another and each one needs a
// new file.
std::string Rows(int n) {
  std::string csv;
  for (int i = 1; i <= n; ++i) csv += "Row " + std::to_string(i) + "\n";
  return csv;
}

TEST(Import, AListThatWouldPassEightHundredNinetyNineFilesWritesNothing) {
  LabelDir d;
  FillDirectory(d, 890);
  const auto before = d.Snapshot();
  // 890 and 10 make 900, one too many. The list is refused as a whole, and the nine rows that
  // would fit are named but not written.
  EXPECT_EQ(d.Import(Rows(10)), 1);
  EXPECT_EQ(d.report.str(),
            "pronset4-csv: standard input: 10 new labels would pass the 899 label files a directory holds (it holds "
            "890); 9 rows would fit; nothing written\n");
  EXPECT_EQ(d.Snapshot(), before);
  // The limit itself is allowed: 890 and 9 make 899, which LABEL.DAT gives as 900.
  EXPECT_EQ(d.Import(Rows(9)), 0) << d.report.str();
  EXPECT_EQ(d.host.FileBytes("LABEL.DAT")->substr(0, 5), "900\r\n");
  EXPECT_EQ(d.host.FileBytes("LABEL.DAT"), d.ScannedDirectoryFile());
}

TEST(Import, ReplacingFilesInAFullDirectoryAddsNone) {
  LabelDir d;
  FillDirectory(d, 899);
  ImportOptions options;
  options.replace = true;
  // Both names exist, so the directory stays at 899 and the limit is not touched.
  EXPECT_EQ(d.Import("A0001,new\nA0002,new\n", options), 0) << d.report.str();
  EXPECT_EQ(d.host.FileBytes("A0002.LAB"), LabelBytes({"A0002", "new", " ", " ", " "}));
  EXPECT_EQ(d.Import("A0001,newer\n", ImportOptions{}), 1) << "without --replace it would be a new file";
}

// What stands in the way of a write, set up in the directory, and the
// cause the message gives; a dry run predicts it with the same words.
struct WriteFaultCase {
  const char* what;
  // Called with the path of the label directory after SMITH.LAB and LABEL.DAT have been put there,
  // so it can change or remove them.
  void (*arrange)(const std::string& dir);
  std::string message;
  // The case by its words in ctest's output.
  friend void PrintTo(const WriteFaultCase& c, std::ostream* os) { *os << c.what; }
};

class WriteFaults : public testing::TestWithParam<WriteFaultCase> {};

TEST_P(WriteFaults, NameTheCauseAndADryRunPredictsIt) {
  LabelDir d;
  d.host.PutFile("SMITH.LAB", "Old Smith\r\n");
  d.host.PutFile("LABEL.DAT", "2\r\n\r\nSMITH.LAB\r\n");
  GetParam().arrange(d.host.Dir());
  const auto before = d.Snapshot();
  ImportOptions options;
  options.replace = true;
  // The dry run goes first because it leaves the directory as it was, so the real run meets the
  // same obstacle.
  for (const bool dryRun : {true, false}) {
    options.dryRun = dryRun;
    // Smith is to be replaced, the other three are new. Where the obstacle belongs to a later row,
    // the rows before it must not leave files behind.
    EXPECT_EQ(d.Import("Adams\nSmith\nJones\nZed\n", options), 1) << GetParam().what;
    const std::string report = d.report.str();
    // Compares from the last message on, which passes over the separator line and whatever the dry
    // run reported before. If there is no such message, substr throws and the test fails.
    EXPECT_EQ(report.substr(report.rfind("pronset4-csv: ")), "pronset4-csv: " + GetParam().message + "\n")
        << GetParam().what << (dryRun ? " (dry run)" : "");
    EXPECT_EQ(d.Snapshot(), before) << GetParam().what;
  }
}

// The links point to a file outside the directory; the import must refuse the link itself and not
// write through it. The read-only file has to be looked for, since a rename asks for rights on the
// directory and not on the file it replaces. LABEL.DAT is checked like the labels, because an
// import rewrites it too.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteFaults,
    testing::Values(
        WriteFaultCase{"a FIFO under a new name",
                       [](const std::string& dir) { ASSERT_EQ(::mkfifo((dir + "/JONES.LAB").c_str(), 0644), 0); },
                       "JONES.LAB: could not be written: a FIFO; nothing written"},
        WriteFaultCase{"a symbolic link under a new name",
                       [](const std::string& dir) { std::filesystem::create_symlink("/etc/passwd", dir + "/ZED.LAB"); },
                       "ZED.LAB: could not be written: a symbolic link; nothing written"},
        WriteFaultCase{"a read-only file to replace",
                       [](const std::string& dir) {
                         std::filesystem::permissions(dir + "/SMITH.LAB", std::filesystem::perms::owner_read);
                       },
                       "SMITH.LAB: could not be written: a read-only file; nothing written"},
        WriteFaultCase{"a symbolic link as LABEL.DAT",
                       [](const std::string& dir) {
                         // A link cannot be created over an existing name, so the regular file has
                         // to go first.
                         std::filesystem::remove(dir + "/LABEL.DAT");
                         std::filesystem::create_symlink("/etc/passwd", dir + "/LABEL.DAT");
                       },
                       "LABEL.DAT: could not be written: a symbolic link; nothing written"}));

}  // namespace
