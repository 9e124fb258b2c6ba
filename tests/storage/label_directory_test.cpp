/*
 * Checks how the label directory is built by a scan and how it is read back from LABEL.DAT. Both
 * fill the same table in the program, in which entry 1 is normally the empty name and Count
 * includes it. A scan inserts the names it finds in byte order, writes the file and then shows the
 * list on the screen. Most scan tests fix the order in which names arrive or put real files in the
 * directory, then compare the table, the file or the screen.
 */
#include "storage/label_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/session.h"

namespace {

using testing_support::Session;

struct Directory : Session {
  Directory() { Prepared(); }
  void Scan() { pronset::ScanLabelFiles(program); }
  // Names is used from index 1, so a Count of 4 copies Names[1] to Names[4]. The result is a copy
  // and does not follow later scans.
  std::vector<std::string> Entries() const {
    const auto& d = program.LabelDirectory;
    return {d.Names.begin() + 1, d.Names.begin() + 1 + d.Count};
  }
  // Counts the 100 Hz tones the program has sounded so far; the progress test works out the number
  // of dots from them.
  int LowClicks() const {
    return static_cast<int>(
        std::count_if(host.Tones().begin(), host.Tones().end(), [](auto& t) { return t.hz == 100; }));
  }
};

// L0001.LAB, L0002.LAB, ... for i from 0 to 9999.
std::string Name(int i) {
  std::string digits = std::to_string(i);
  return "L" + std::string(4 - digits.size(), '0') + digits + ".LAB";
}

// Three names and the empty entry make a Count of 4. Entry 1 is drawn on row 3, so A.LAB, entry 2,
// stands on row 4 and C.LAB on row 6.
TEST(ScanLabelFiles, InsertsTheNamesInByteOrderAsTheyArrive) {
  Directory s;
  s.host.Files().SearchOrder({"C.LAB", "A.LAB", "B.LAB"});
  s.Scan();
  EXPECT_EQ(s.program.LabelDirectory.Count, 4);
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{"", "A.LAB", "B.LAB", "C.LAB"}));
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "4\r\n\r\nA.LAB\r\nB.LAB\r\nC.LAB\r\n");
  EXPECT_EQ(s.Text(42, 3, 5), "     ") << "entry 1 is the blank first row";
  EXPECT_EQ(s.Text(42, 4, 5), "A.LAB");
  EXPECT_EQ(s.Text(42, 6, 5), "C.LAB");
}

// The hyphen is 0x2D, the full stop 0x2E and C is 0x43, which puts AB-C before AB and AB before
// ABC. The byte 0x82 must come after Z, so bytes have to be compared as unsigned values.
TEST(ScanLabelFiles, ByteOrderPutsAHyphenBeforeTheFullStop) {
  Directory s;
  s.host.Files().SearchOrder({"ABC.LAB", "AB.LAB", "AB-C.LAB", "\x82.LAB", "Z.LAB"});
  s.Scan();
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{"", "AB-C.LAB", "AB.LAB", "ABC.LAB", "Z.LAB", "\x82.LAB"}));
}

// Names are listed in upper case whatever their case on disk. The text file and the name that
// begins with a full stop are left out.
TEST(ScanLabelFiles, ReadsTheRealDirectory) {
  Directory s;
  for (const char* name : {"smith.lab", "Jones.LAB", "notes.txt", ".hidden.lab"}) s.host.PutFile(name, "x\r\n");
  std::filesystem::create_directory(s.host.Dir() + "/X.LAB");
  s.Scan();
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{"", "JONES.LAB", "SMITH.LAB", "X.LAB"}))
      << "a subdirectory is listed like a label file";
}

TEST(ScanLabelFiles, WithNoLabelFileHoldsOnlyTheEmptyEntry) {
  Directory s;
  s.host.PutFile("notes.txt", "x\r\n");
  s.Scan();
  EXPECT_EQ(s.Entries(), std::vector<std::string>{""});
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "1\r\n\r\n");
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 1 of 0");
}

TEST(ScanLabelFiles, OneFileGivesCountTwo) {
  Directory s;
  s.host.PutFile("ONLY.LAB", "x\r\n");
  s.Scan();
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{"", "ONLY.LAB"}));
}

// Thirty names give six dots, so the scan sounds 2 + 4 * 6 = 26 low clicks. The steps are uneven:
// the first dot comes at the second name, the next at the sixth.
TEST(ScanLabelFiles, WritesAProgressDotAtTheProgressCounts) {
  struct Case {
    int names;
    int dots;
  };
  for (const Case k : {Case{1, 0}, Case{2, 1}, Case{5, 1}, Case{6, 2}, Case{30, 6}}) {
    Directory s;
    std::vector<std::string> names;
    for (int i = 0; i < k.names; ++i) names.push_back(Name(i));
    s.host.Files().SearchOrder(names);
    s.Scan();
    // One low click starts the scan and one the listing; each dot has four.
    EXPECT_EQ(s.LowClicks(), 2 + 4 * k.dots) << k.names << " names";
    EXPECT_EQ(s.program.LabelDirectory.Count, k.names + 1);
  }
}

// Two names have brought one dot, which is why the text reads Sorting with a single full stop.
TEST(ScanLabelFiles, ShowsWhatItIsDoingInTheListWindow) {
  Directory s;
  s.host.Files().SearchOrder({"A.LAB", "B.LAB"});
  // The listing that follows the scan clears the window; look at the
  // window as the directory file is written.
  s.host.Files().FailWritesOf("LABEL.DAT");
  s.Scan();
  const int frame = s.FirstFrameShowing("NO SAVE: LABEL.DAT Could Not Be Written !", 19, 24);
  ASSERT_GE(frame, 0);
  const auto& shown = s.host.Frames()[static_cast<std::size_t>(frame)];
  EXPECT_EQ(testing_support::FrameText(shown, 46, 10, 25), "Loading LABEL.DAT File...");
  EXPECT_EQ(testing_support::FrameText(shown, 43, 12, 9), "Sorting. ");
  // The array counts from 0 and the text lookups from 1, so [9][45] is row 10, column 46, the
  // first letter of the loading message.
  EXPECT_EQ(shown.screen[9][45].attr, 0x70) << "black on light grey";
}

TEST(ScanLabelFiles, AppliesTheNamePrefix) {
  struct Case {
    std::string prefix;
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {"sm", {"", "SMALL.LAB", "SMITH.LAB"}},
      {"S?I", {"", "SMITH.LAB"}},
      {"ABCDEFGHIJ", {"", "ABCDEFGH.LAB"}},
      {"ABCDEFGHIJK", {""}},  // the pattern is cut inside its extension
  };
  for (const Case& k : cases) {
    Directory s;
    for (const char* name : {"SMALL.LAB", "SMITH.LAB", "JONES.LAB", "ABCDEFGH.LAB", "ASM.LAB"})
      s.host.PutFile(name, "x");
    s.program.LabelDirectory.NamePrefix = k.prefix;
    s.Scan();
    EXPECT_EQ(s.Entries(), k.entries) << k.prefix;
  }
}

// The table holds 900 entries, one of them empty. Since the greatest names come first, a full
// table must go on taking smaller names and drop its last one, until L0900 to L0905 are gone. The
// file then has 901 line ends: the count line and 900 entries.
TEST(ScanLabelFiles, KeepsTheFirst899NamesInByteOrder) {
  Directory s;
  std::vector<std::string> names;
  for (int i = 905; i >= 1; --i) names.push_back(Name(i));  // the greatest arrive first
  s.host.Files().SearchOrder(names);
  s.host.Esc();  // stops the listing at its first pause
  s.Scan();
  ASSERT_EQ(s.program.LabelDirectory.Count, 900);
  const std::vector<std::string> entries = s.Entries();
  EXPECT_EQ(entries.front(), "");
  EXPECT_EQ(entries[1], Name(1));
  EXPECT_EQ(entries.back(), Name(899));
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
  const std::string file = *s.host.FileBytes("LABEL.DAT");
  EXPECT_EQ(file.substr(0, 7), "900\r\n\r\n");
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 901);
}

// The scan result lives in memory, so it can be listed although LABEL.DAT could not be replaced.
// The table and the file then differ.
TEST(ScanLabelFiles, AFailedDirectoryFileIsReportedAndTheScanIsListed) {
  Directory s;
  s.host.PutFile("LABEL.DAT", "2\r\n\r\nOLD.LAB\r\n");
  s.host.PutFile("NEW.LAB", "x");
  s.host.Files().FailWritesOf("LABEL.DAT");
  s.Scan();
  EXPECT_EQ(s.ShownMs("NO SAVE: LABEL.DAT Could Not Be Written !", 19, 24), 2600);
  EXPECT_EQ(s.AttrWhenShown("NO SAVE: LABEL.DAT Could Not Be Written !", 19, 24), 0x74);
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "2\r\n\r\nOLD.LAB\r\n") << "the old file stays";
  EXPECT_EQ(s.Text(42, 4, 7), "NEW.LAB") << "the listing shows what the scan found";
}

struct ReadCase {
  const char* name;
  // Without a value no LABEL.DAT is written, which is a different case from an empty file.
  std::optional<std::string> file;
  std::vector<std::string> entries;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadDirectoryFile : public testing::TestWithParam<ReadCase> {};

// The table starts with MEMORY.LAB in it, so a case can tell a table that was kept from one that
// was emptied or replaced.
TEST_P(ReadDirectoryFile, ReadsWhatTheFileHolds) {
  const ReadCase& k = GetParam();
  Directory s;
  auto& d = s.program.LabelDirectory;
  d.Count = 2;
  d.Names[2] = "MEMORY.LAB";
  if (k.file) s.host.PutFile("LABEL.DAT", *k.file);
  pronset::ReadDirectoryFile(s.program);
  EXPECT_EQ(s.Entries(), k.entries);
}

// A count that is zero, negative or unreadable still leaves the empty entry, so the table never
// drops below one entry. A count of 5 with one name shrinks to 2. The byte 0x1A ends the text as
// in DOS; its string is split because B is a hex digit and would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDirectoryFile,
    testing::Values(ReadCase{"as_written", "3\r\n\r\nA.LAB\r\nB.LAB\r\n", {"", "A.LAB", "B.LAB"}},
                    ReadCase{"lf_only", "3\n\nA.LAB\nB.LAB\n", {"", "A.LAB", "B.LAB"}},
                    ReadCase{"missing_keeps_the_directory", std::nullopt, {"", "MEMORY.LAB"}},
                    ReadCase{"count_zero", "0\r\n\r\nA.LAB\r\n", {""}},
                    ReadCase{"count_negative", "-4\r\n\r\nA.LAB\r\n", {""}},
                    ReadCase{"not_a_number", "many\r\n\r\nA.LAB\r\n", {""}}, ReadCase{"empty_file", "", {""}},
                    ReadCase{"fewer_names_than_the_count", "5\r\n\r\nA.LAB\r\n", {"", "A.LAB"}},
                    ReadCase{"long_names_cut_to_twelve", "2\r\n\r\nABCDEFGHIJKLMNOP\r\n", {"", "ABCDEFGHIJKL"}},
                    ReadCase{"bytes_after_ctrl_z",
                             "3\r\n\r\nA.LAB\r\n\x1a"
                             "B.LAB\r\n",
                             {"", "A.LAB"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Entry 1 is the blank line, so entry 900 is the 899th name. The count of 1000 and the names after
// that one must not be taken over.
TEST(ReadDirectoryFile, ACountAbove900ReadsNoFurtherThanTheTable) {
  Directory s;
  std::string file = "1000\r\n\r\n";
  for (int i = 1; i <= 950; ++i) file += Name(i) + "\r\n";
  s.host.PutFile("LABEL.DAT", file);
  pronset::ReadDirectoryFile(s.program);
  ASSERT_EQ(s.program.LabelDirectory.Count, 900);
  EXPECT_EQ(s.Entries().back(), Name(899));
}

}  // namespace
