// Which label files go onto the sheets: the label program's order, DOS
// wildcards, the print range's rules, and files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_folder.h"
#include "sheets/label_selection.h"

namespace sheets_tests {
namespace {

// A folder of six labels and one text file, with names in both cases. Choose collects the reports
// of its calls in reports_, so a test can check what was complained about as well as what was
// chosen.
class Selection : public testing::Test {
 protected:
  Selection() {
    for (const char* name : {"smyth.lab", "SMITH.LAB", "ADAMS.LAB", "Brown.lab", "ZED.LAB", "SM.LAB", "NOTES.TXT"}) {
      folder_.PutLabel(name, {name});
    }
  }
  // Without a range the names alone decide; with neither, all labels are taken.
  std::vector<std::string> Choose(std::vector<std::string> names, std::optional<pronset::NameRange> range = {}) {
    host::DosFiles files(folder_.dir());
    return sheets::ChooseLabelNames(files, {std::move(names), std::move(range)},
                                    [&](const std::string& line) { reports_.push_back(line); });
  }
  ScratchFolder folder_;
  std::vector<std::string> reports_;
};

using Names = std::vector<std::string>;

TEST_F(Selection, EveryLabelInTheOrderOfLabelDat) {
  // Names come back in capitals however the disk spells them, and NOTES.TXT is passed over.
  EXPECT_EQ(Choose({}), (Names{"ADAMS.LAB", "BROWN.LAB", "SM.LAB", "SMITH.LAB", "SMYTH.LAB", "ZED.LAB"}));
}

TEST_F(Selection, NamesAndWildcardsAsDosMatchesThem) {
  // A name typed without an extension finds the .LAB file. The result is in sorted order and not
  // in the order typed: adams comes second on the command line and first in the answer.
  const struct {
    Names typed;
    Names chosen;
  } cases[] = {
      {{"smith"}, {"SMITH.LAB"}},
      {{"SM*"}, {"SM.LAB", "SMITH.LAB", "SMYTH.LAB"}},
      {{"SM???"}, {"SM.LAB", "SMITH.LAB", "SMYTH.LAB"}} /* ? matches the padding blank too */,
      {{"SMY?H.LAB", "adams"}, {"ADAMS.LAB", "SMYTH.LAB"}},
      {{"*.TXT"}, {}} /* only label files are labels */,
  };
  for (const auto& c : cases) EXPECT_EQ(Choose(c.typed), c.chosen) << c.typed.front();
}

TEST_F(Selection, ANameWithoutAMatchIsReported) {
  // The miss does not stop the selection: ZED is still found.
  EXPECT_EQ(Choose({"JONES", "ZED"}), Names{"ZED.LAB"});
  EXPECT_EQ(reports_, Names{"JONES: no such label file"});
}

TEST_F(Selection, ARangeComparesItsBoundsAsThePrintRangeDoes) {
  // In capitals and exchanged when given the wrong way round; a bound is a
  // whole name, so SMITH.LAB comes after the bound SMITH.
  EXPECT_EQ(Choose({}, pronset::OrderedNameRange("smith", "b")), (Names{"BROWN.LAB", "SM.LAB"}));
  // The upper bound belongs to the range, so written out in full it takes in SMITH.LAB.
  EXPECT_EQ(Choose({}, pronset::OrderedNameRange("B", "SMITH.LAB")), (Names{"BROWN.LAB", "SM.LAB", "SMITH.LAB"}));
  // Pattern and range must both hold. S* also matches SM.LAB, but that sorts before SMI because a
  // dot comes before a letter.
  EXPECT_EQ(Choose({"S*"}, pronset::OrderedNameRange("SMI", "Z")), (Names{"SMITH.LAB", "SMYTH.LAB"}));
}

// The label program's print range cases (tests/print/label_range_test.cpp),
// typed as --range FROM TO, choose the same labels.
TEST(RangeAsThePrintRange, ChoosesWhatTheLabelProgramPrints) {
  ScratchFolder folder;
  for (const char* name : {"A.LAB", "B.LAB", "BA.LAB", "BZ.LAB", "C.LAB", "CA.LAB"}) folder.PutLabel(name, {name});
  // An upper bound of C leaves out C.LAB, which is longer and so sorts after it. With an empty or
  // blank second bound the first must be a whole file name: ba.lab finds BA.LAB, while B finds
  // nothing.
  const struct {
    const char* first;
    const char* last;
    Names chosen;
  } cases[] = {
      {"B", "", {}},
      {"B", "C", {"B.LAB", "BA.LAB", "BZ.LAB"}},
      {"C", "A", {"A.LAB", "B.LAB", "BA.LAB", "BZ.LAB"}},
      {"b", "c", {"B.LAB", "BA.LAB", "BZ.LAB"}},
      {"ba.lab", "", {"BA.LAB"}},
      {"bz.lab", " ", {"BZ.LAB"}},
      {"C.LABXXXXXXX", "CA.LAB", {"CA.LAB"}},
      {"D", "Z", {}},
  };
  for (const auto& c : cases) {
    host::DosFiles files(folder.dir());
    const auto chosen =
        sheets::ChooseLabelNames(files, {{}, pronset::OrderedNameRange(c.first, c.last)}, [](const std::string&) {});
    EXPECT_EQ(chosen, c.chosen) << c.first << " to " << c.last;
  }
}

TEST_F(Selection, LinesAreReadAsTheLabelProgramWroteThem) {
  // Covers four rules in one file: blanks at the end of a line are dropped, an empty line between
  // others keeps its place, empty lines at the end vanish, and reading stops after five lines.
  folder_.Put("GAP.LAB", "First  \r\n \r\nThird\r\n \r\n \r\nsixth is not read\r\n");
  host::DosFiles files(folder_.dir());
  std::string problem;
  const auto label = sheets::ReadSheetLabel(files, "GAP.LAB", problem);
  ASSERT_TRUE(label.has_value()) << problem;
  EXPECT_EQ(label->lines, (Names{"First", "", "Third"}));
}

TEST_F(Selection, UnreadableAndMalformedFilesAreRefusedWithTheReason) {
  // A directory with a label's name exists but has no lines to read, so it reaches a different
  // refusal from the file with a NUL byte.
  std::filesystem::create_directory(folder_.Path("FOLDER.LAB"));
  folder_.Put("BINARY.LAB", std::string("ab\0cd\r\n", 7));
  host::DosFiles files(folder_.dir());
  std::string problem;
  EXPECT_FALSE(sheets::ReadSheetLabel(files, "FOLDER.LAB", problem));
  EXPECT_EQ(problem, "cannot be read");
  EXPECT_FALSE(sheets::ReadSheetLabel(files, "BINARY.LAB", problem));
  EXPECT_EQ(problem, "not a label file (it holds a NUL byte)");
}

}  // namespace
}  // namespace sheets_tests
