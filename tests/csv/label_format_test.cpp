/*
 * Holds the label formats to exact bytes: how five lines are written, how lines are read back, and
 * how the directory is sorted, capped and counted. The scan test compares entries computed from a
 * list of names with the LABEL.DAT that the label program's own scan writes for them; the other
 * tests use literal values.
 */
#include "labelfile/label_format.h"

#include <gtest/gtest.h>

#include <sstream>

#include "label_dir.h"

namespace {

TEST(LabelFileBytes, WritesFiveLinesEndingInCrLfAnEmptyOneAsABlank) {
  const std::array<std::string, 5> lines{"John Smith", "", "\x82t\x82", " ", ""};
  EXPECT_EQ(pronset::LabelFileBytes(lines), "John Smith\r\n \r\n\x82t\x82\r\n \r\n \r\n");
}

// CR, LF and CR LF each end one line, the 40 x's are cut to 31, and 0x1A ends the text, so "seven"
// is not read though eleven lines were asked for.
TEST(ReadLabelFileLines, ReadsByTheReadingRulesUpToTheLinesAsked) {
  std::stringbuf bytes("one\r\n\r\n" + std::string(40, 'x') +
                       "\nfour\rfive\r\nsix\x1a"
                       "seven\r\n");
  host::TextReader in(bytes);
  EXPECT_EQ(pronset::ReadLabelFileLines(in, 11),
            (std::vector<std::string>{"one", "", std::string(31, 'x'), "four", "five", "six"}));
  std::stringbuf again("a\nb\nc\n");
  host::TextReader first(again);
  EXPECT_EQ(pronset::ReadLabelFileLines(first, 2), (std::vector<std::string>{"a", "b"}));
}

TEST(DirectoryEntries, AreWhatTheLabelProgramsScanKeeps) {
  csv_testing::LabelDir d;
  std::vector<std::string> names;
  for (int i = 905; i >= 1; --i) names.push_back("N" + std::to_string(i) + ".LAB");
  names.push_back("AB-C.LAB");
  names.push_back("AB.LAB");
  names.push_back("\x82.LAB");
  d.host.Files().SearchOrder(names);
  const std::string scanned = d.ScannedDirectoryFile();
  std::string expected;
  for (const std::string& line : pronset::DirectoryFileLines(pronset::DirectoryEntries(names))) {
    expected += line + "\r\n";
  }
  EXPECT_EQ(expected, scanned);
  // 900 counts the empty entry too, so 899 of the 908 names stay, AB-C.LAB among them although 905
  // others precede it in the search order.
  EXPECT_EQ(expected.substr(0, 20), "900\r\n\r\nAB-C.LAB\r\nAB.");
}

TEST(DirectoryEntries, WithNoNameHoldOnlyTheEmptyEntry) {
  EXPECT_EQ(pronset::DirectoryEntries({}), std::vector<std::string>{""});
  EXPECT_EQ(pronset::DirectoryFileLines(pronset::DirectoryEntries({})), (std::vector<std::string>{"1", ""}));
}

// Hyphen is 0x2D and dot 0x2E, so AB-C comes before AB.LAB; a signed compare would put 0x82 before
// Z.
TEST(NameBefore, IsPlainUnsignedByteOrder) {
  EXPECT_TRUE(pronset::NameBefore("AB-C.LAB", "AB.LAB"));
  EXPECT_TRUE(pronset::NameBefore("AB.LAB", "ABC.LAB"));
  EXPECT_TRUE(pronset::NameBefore("Z.LAB", "\x82.LAB"));
  EXPECT_TRUE(pronset::NameBefore("AB", "AB.LAB"));
  EXPECT_FALSE(pronset::NameBefore("A.LAB", "A.LAB"));
}

}  // namespace
