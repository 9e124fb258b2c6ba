/*
 * Exports directories of label files to CSV and compares the text and the report in full. The
 * later tests import that CSV into a second directory: with empty lines kept, the two directories
 * must be equal byte for byte, and without that the lines close up. PutLabels fills the source
 * directory for both kinds of round trip with names and bytes that are awkward to carry through
 * CSV.
 */
#include "csv/export_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "csv/import_run.h"
#include "label_dir.h"
#include "labelfile/label_format.h"

namespace {

using csv_testing::LabelBytes;
using csv_testing::LabelDir;

TEST(Export, ListsEveryLabelInTheLabelProgramsOrderAsCsv) {
  LabelDir d;
  // A line holding one blank is how an empty label line is stored; it comes out as an empty field.
  d.host.PutFile("SMITH.LAB", LabelBytes({"Mr John Smith", " ", "1 High Street", "Testville", "TV1 2AB"}));
  d.host.PutFile("ab.lab", "Brown, \"B\" & Co\nline two\n");  // a file typed on Linux: LF, two lines
  // AB-C comes before AB because the file names are compared with their extension, and "-" sorts
  // before ".". The bytes are PC characters: 81 is a u with umlaut and C9 CD BB are box-drawing
  // characters, which the CSV holds as UTF-8.
  d.host.PutFile("AB-C.LAB", LabelBytes({" indented", "M\x81ller", "\xC9\xCD\xBB", "x", "y"}));
  // Too wide and too long: the first line is cut to 31 characters, and lines "5" and "6" fall away
  // because a row holds five lines.
  d.host.PutFile("LONG.LAB", std::string(40, 'z') + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  d.host.PutFile("notes.txt", "x\r\n");
  EXPECT_EQ(d.Export(),
            "name,line1,line2,line3,line4,line5\r\n"
            "AB-C,\" indented\",M\xC3\xBCller,\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97,x,y\r\n"
            "AB,\"Brown, \"\"B\"\" & Co\",line two,,,\r\n"
            "LONG," +
                std::string(31, 'z') +
                ",1,2,3,4\r\n"
                "SMITH,Mr John Smith,,1 High Street,Testville,TV1 2AB\r\n");
  EXPECT_EQ(d.report.str(), "");
}

TEST(Export, LeavesOutWhatIsNoReadableLabelFileAndSaysSo) {
  LabelDir d;
  // A directory can bear a label file's name. It is reported and left out, and the export goes on
  // with A.LAB.
  std::filesystem::create_directory(d.host.Dir() + "/SUB.LAB");
  d.host.PutFile("A.LAB", "a\r\n");
  EXPECT_EQ(d.Export(), "name,line1,line2,line3,line4,line5\r\nA,a,,,,\r\n");
  EXPECT_EQ(d.report.str(), "SUB.LAB: left out: not a readable label file\n");
}

TEST(Export, TakesItsSeparatorAndAByteOrderMark) {
  LabelDir d;
  d.host.PutFile("A.LAB", LabelBytes({"a;b", "c,d", " ", " ", " "}));
  pronset::csv::ExportOptions options;
  options.separator = ';';
  options.byteOrderMark = true;
  EXPECT_EQ(d.Export(options), "\xEF\xBB\xBFname;line1;line2;line3;line4;line5\r\nA;\"a;b\";c,d;;;\r\n");
}

TEST(Export, OfAnEmptyDirectoryIsTheHeader) {
  LabelDir d;
  EXPECT_EQ(d.Export(), "name,line1,line2,line3,line4,line5\r\n");
}

// Label files as the label program writes them, with what a CSV trips on.
void PutLabels(LabelDir& d) {
  d.host.PutFile("SMITH.LAB", LabelBytes({"Mr John Smith", " ", "1 High Street", "Testville", "TV1 2AB"}));
  // Holds a comma, quotes, a semicolon and a tab, so whichever separator a round trip uses,
  // something here needs quoting.
  d.host.PutFile("SMITH2.LAB", LabelBytes({"Smith, \"Jr\"", "a;b\tc", " ", " ", "last only"}));
  // Blanks at the start, at the end and on their own must survive, as must a line that fills the
  // full 29 columns.
  d.host.PutFile("A&B-1.LAB", LabelBytes({"  two blanks first", "trailing ", "   ", std::string(29, 'w'), "x"}));
  // Accented letters, control bytes and FF each need a character in the CSV that leads back to the
  // same byte.
  d.host.PutFile("\xC3\x89T\xC3\x89.LAB",
                 LabelBytes({"\x82t\x82 \x81 \x9C \xE1", "\x01\x02\x1B\x7F\xFF", "\xC9\xCD\xBB", " ", " "}));
  // Its row holds a name and no text; it must still come back as a file.
  d.host.PutFile("EMPTY.LAB", LabelBytes({" ", " ", " ", " ", " "}));
  d.host.PutFile("NOTFIRST.LAB", LabelBytes({" ", " ", "third", " ", " "}));
}

struct RoundTrip {
  char separator;
  bool byteOrderMark;
  // The case by its words in ctest's output.
  friend void PrintTo(const RoundTrip& c, std::ostream* os) { *os << testing::PrintToString(c.separator); }
};

class ExportThenImport : public testing::TestWithParam<RoundTrip> {};

TEST_P(ExportThenImport, KeepingEmptyLinesGivesTheSameFilesByteForByte) {
  LabelDir from;
  PutLabels(from);
  // Called for its effect on the directory: the import writes a LABEL.DAT in its target, so the
  // source needs one as well before the two snapshots can be equal.
  from.ScannedDirectoryFile();
  pronset::csv::ExportOptions exportOptions;
  exportOptions.separator = GetParam().separator;
  exportOptions.byteOrderMark = GetParam().byteOrderMark;
  const std::string csv = from.Export(exportOptions);

  LabelDir to;
  pronset::csv::ImportOptions importOptions;
  importOptions.keepEmpty = true;
  // The options name neither separator, header nor name column. The import has to recognise the
  // export's own first row by itself, behind a byte order mark too.
  ASSERT_EQ(to.Import(csv, importOptions), 0) << to.report.str();
  EXPECT_EQ(to.Snapshot(), from.Snapshot()) << csv;
  // Without a dry run no plan is printed.
  EXPECT_EQ(to.plan.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Separators, ExportThenImport,
                         testing::Values(RoundTrip{',', false}, RoundTrip{';', false}, RoundTrip{'\t', false},
                                         RoundTrip{',', true}));

TEST(ExportThenImport, WithoutKeepingEmptyLinesMovesTheLinesUp) {
  LabelDir from;
  PutLabels(from);
  LabelDir to;
  ASSERT_EQ(to.Import(from.Export()), 0) << to.report.str();
  // The blank second line is gone, the three lines below it have moved up, and the label is filled
  // to five lines again at the end.
  EXPECT_EQ(to.host.FileBytes("SMITH.LAB"),
            LabelBytes({"Mr John Smith", "1 High Street", "Testville", "TV1 2AB", " "}));
  EXPECT_EQ(to.host.FileBytes("NOTFIRST.LAB"), LabelBytes({"third", " ", " ", " ", " "}));
  EXPECT_EQ(to.host.FileBytes("EMPTY.LAB"), LabelBytes({" ", " ", " ", " ", " "})) << "named, so not skipped";
}

}  // namespace
