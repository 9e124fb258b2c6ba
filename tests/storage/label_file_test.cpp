/*
 * Checks how a label is saved to, loaded from and reloaded from a small text file, using a
 * scripted host whose directory, screen, tones and write failures the tests can inspect. A test
 * sets up the label or the file, makes the call, then compares bytes on disk, slots, flags and
 * messages. Loading takes two calls in order: OpenLabelFile opens the file and LoadLabel reads and
 * closes it, while ReloadLabel needs just the label's FileName.
 */
#include "storage/label_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "panels/panels.h"
#include "storage/save_dialogue.h"
#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;
using namespace std::string_literals;

// A program with the desktop's windows and a label on display.
struct Storage : Session {
  explicit Storage(bool mouse = false) : Session(mouse) { Prepared(); }
  // The array counts from 0 and the slots from 1, so lines[0] lands in Lines[1]. Slots from 6 up
  // keep what they held. Nothing is drawn here, so a test that needs the old text on screen must
  // call DrawLabelBox itself.
  void Show(const std::string& fileName, std::array<std::string, 5> lines, bool changed = false) {
    auto& label = program.CurrentLabel;
    for (int n = 1; n <= 5; ++n) label.Lines[static_cast<std::size_t>(n)] = lines[static_cast<std::size_t>(n - 1)];
    label.FileName = fileName;
    label.Present = true;
    label.Changed = changed;
  }
  // Counts recorded tones of exactly this pitch, so a test can tell one beep from none or several.
  int Tones(int hz) const {
    int n = 0;
    for (const auto& t : host.Tones()) n += t.hz == hz ? 1 : 0;
    return n;
  }
  std::string Slot(int n) const { return program.CurrentLabel.Lines[static_cast<std::size_t>(n)]; }
};

TEST(SaveLabel, WritesFiveLinesWithABlankForAnEmptySlot) {
  Storage s;
  // The fourth line mixes bytes above 0x7F, a blank and a control byte, which must reach the file
  // unchanged.
  s.Show("SMITH.LAB", {"John Smith", "", std::string(31, 'x'), "\x82t\x82 \x01", ""}, true);
  ASSERT_TRUE(pronset::SaveLabel(s.program));
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"),
            "John Smith\r\n \r\n" + std::string(31, 'x') + "\r\n\x82t\x82 \x01\r\n \r\n");
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
  EXPECT_EQ(s.ShownMs("SAVING LABEL", 34, 24), 450);
  EXPECT_EQ(s.host.AttrAt(34, 24), 0x71);
  EXPECT_EQ(s.Text(4, 4, 10), "John Smith") << "the label box is redrawn";
}

// Five slots, each written as a blank, CR and LF, give 5 x 3 = 15 bytes.
TEST(SaveLabel, AnEmptyLabelIsFifteenBytes) {
  Storage s;
  s.Show("EMPTY.LAB", {"", "", "", "", ""});
  ASSERT_TRUE(pronset::SaveLabel(s.program));
  EXPECT_EQ(s.host.FileBytes("EMPTY.LAB"), " \r\n \r\n \r\n \r\n \r\n");
}

TEST(SaveLabel, AFailedWriteKeepsTheOldFileAndTheFlags) {
  Storage s;
  // The old file is there before writes start to fail, so finding "old" afterwards shows that the
  // failed save neither emptied nor removed it.
  s.host.PutFile("SMITH.LAB", "old\r\n");
  s.Show("SMITH.LAB", {"new", "", "", "", ""}, true);
  s.program.CurrentLabel.Present = true;
  s.host.Files().FailAllWrites();
  EXPECT_FALSE(pronset::SaveLabel(s.program));
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "old\r\n");
  EXPECT_TRUE(s.program.CurrentLabel.Changed);
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.ShownMs("NO SAVE: Label Could Not Be Written !", 21, 24), 2600);
  EXPECT_EQ(s.host.AttrAt(21, 24), 0x74) << "red on light grey";
  EXPECT_EQ(s.Tones(200), 1);
  EXPECT_EQ(s.ShownMs("SAVING LABEL", 34, 24), 0) << "no pause for a save that did not happen";
}

struct LoadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> slots;  // slots 1 to 12 as loaded; missing ones are empty
  std::vector<std::string> rows;   // label box rows shown, screen rows 4 to 9, columns 4 to 35
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadLabel : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadLabel, ReadsTheFileIntoTheLabel) {
  const LoadCase& k = GetParam();
  Storage s;
  // Clearing the slots first means that text found in them later came from the load. Changed is
  // set for the same reason: the load has to turn it off.
  for (int n = 1; n <= 12; ++n) s.program.CurrentLabel.Lines[static_cast<std::size_t>(n)] = "";
  s.program.CurrentLabel.Changed = true;
  s.host.PutFile("L.LAB", k.bytes);
  ASSERT_TRUE(pronset::OpenLabelFile(s.program, "L.LAB"));
  ASSERT_TRUE(pronset::LoadLabel(s.program));
  for (int n = 1; n <= 12; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    // The case lists may be shorter than twelve. For three_lines the list ends at slot 6, so slots
    // 7 to 12 must be empty.
    EXPECT_EQ(s.Slot(n), i < k.slots.size() ? k.slots[i] : "") << "slot " << n;
  }
  for (int row = 4; row <= 9; ++row) {
    const std::size_t i = static_cast<std::size_t>(row - 4);
    // Row 4 shows slot 1 and row 9 shows slot 6. When slot 6 holds the "EOF" marker, row 9 is
    // expected blank, so the marker must not reach the screen.
    const std::string shown = i < k.rows.size() ? k.rows[i] : "";
    // Padding to the full 32 columns makes leftover characters fail as well: "a" is compared as a
    // followed by 31 blanks.
    EXPECT_EQ(s.Text(4, row, 32), shown + std::string(32 - shown.size(), ' ')) << "row " << row;
  }
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
  EXPECT_EQ(s.program.LabelFile, nullptr) << "the file is closed";
  EXPECT_EQ(s.ShownMs("LOADING LABEL", 34, 24), 200);
}

// Nine characters more than a slot keeps. The load cuts the line at 31 and drops the rest, so the
// next line still goes to slot 2.
const std::string k40 = "1234567890123456789012345678901234567890";

// The marker "EOF" goes in the slot after the last line, but no lower than slot 6: three lines put
// it in 6, six lines in 7. Of thirteen lines the first eleven are kept and slot 12 gets the
// marker. Reading stops at byte 0x1A, whose literal is split so that the following c is not taken
// as a hex digit. The s suffix keeps the zero byte inside its string.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadLabel,
    testing::Values(
        LoadCase{"three_lines", "a\r\nb\r\nc\r\n", {"a", "b", "c", "", "", "EOF"}, {"a", "b", "c"}},
        LoadCase{"six_lines",
                 "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n",
                 {"1", "2", "3", "4", "5", "6", "EOF"},
                 {"1", "2", "3", "4", "5", "6"}},
        LoadCase{"zero_bytes", "", {"", "", "", "", "", "EOF"}, {}},
        LoadCase{"forty_characters",
                 k40 + "\r\nx\r\n",
                 {k40.substr(0, 31), "x", "", "", "", "EOF"},
                 {k40.substr(0, 31), "x"}},
        LoadCase{"bytes_after_ctrl_z",
                 "a\r\nb\x1a"
                 "c\r\nd\r\n",
                 {"a", "b", "", "", "", "EOF"},
                 {"a", "b"}},
        LoadCase{"empty_lines_become_blanks", "\r\nb\r\n\r\n", {" ", "b", " ", "", "", "EOF"}, {"", "b"}},
        LoadCase{"last_line_without_line_end", "a\r\nb", {"a", "b", "", "", "", "EOF"}, {"a", "b"}},
        LoadCase{"lines_ended_by_lf_or_cr", "a\nb\rc\r\n", {"a", "b", "c", "", "", "EOF"}, {"a", "b", "c"}},
        LoadCase{"control_bytes_kept", "\x00\x07x\t\r\n"s, {"\x00\x07x\t"s, "", "", "", "", "EOF"}, {"\x00\x07x\t"s}},
        LoadCase{"more_than_eleven_lines",
                 "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n",
                 {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "EOF"},
                 {"1", "2", "3", "4", "5", "6"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The empty second line loads as a blank, and slots 4 and 5 load empty but are saved as blanks.
// "three" also gains the line end it lacked, so the file grows to five full lines.
TEST(LoadLabel, SavingALoadedLabelTurnsEmptyLinesIntoBlanks) {
  Storage s;
  s.host.PutFile("T.LAB", "one\r\n\r\nthree");
  ASSERT_TRUE(pronset::OpenLabelFile(s.program, "t.lab"));
  ASSERT_TRUE(pronset::LoadLabel(s.program));
  // SaveLabel writes to the name in FileName, so the test sets it to the file that was opened.
  s.program.CurrentLabel.FileName = "T.LAB";
  ASSERT_TRUE(pronset::SaveLabel(s.program));
  EXPECT_EQ(s.host.FileBytes("T.LAB"), "one\r\n \r\nthree\r\n \r\n \r\n");
}

TEST(LoadLabel, WithoutAnOpenFileReportsItAndChangesNothing) {
  Storage s;
  s.Show("GONE.LAB", {"kept", "", "", "", ""}, true);
  EXPECT_FALSE(pronset::OpenLabelFile(s.program, "GONE.LAB"));
  // With no file open, the load itself shows the message and sounds the tone, and the old label
  // stays as it was.
  EXPECT_FALSE(pronset::LoadLabel(s.program));
  EXPECT_EQ(s.Slot(1), "kept");
  EXPECT_TRUE(s.program.CurrentLabel.Changed);
  EXPECT_EQ(s.ShownMs("NO LOAD: Label Not Found !", 27, 24), 1700);
  EXPECT_EQ(s.Tones(200), 1);
}

TEST(LoadLabel, ASubdirectoryNeverOpensAsALabel) {
  Storage s;
  // The name does exist in the directory, so a check for mere existence would not be enough to
  // refuse it.
  std::filesystem::create_directory(s.host.Dir() + "/X.LAB");
  EXPECT_FALSE(pronset::OpenLabelFile(s.program, "X.LAB"));
}

TEST(ReloadLabel, ReadsTheFileNamedByFileName) {
  Storage s;
  s.host.PutFile("JONES.LAB", "Mr Jones\r\n");
  // The name is in small letters while the file's is in capitals, and the reload must still find
  // it. The old text in slot 2 has to go, as the file has one line.
  s.Show("jones.lab", {"printed", "over", "", "", ""});
  EXPECT_TRUE(pronset::ReloadLabel(s.program));
  EXPECT_EQ(s.Slot(1), "Mr Jones");
  EXPECT_EQ(s.Slot(2), "");
  EXPECT_EQ(s.Slot(6), "EOF");
}

TEST(ReloadLabel, AFileNoLongerThereLeavesNoLabelOnDisplay) {
  Storage s;
  s.Show("NEW.LAB", {"printed", "over", "", "", ""}, true);
  // The label is drawn first so that the blanks seen later prove the reload erased it. Row(4, 4,
  // 10) reads columns 4 to 10, the seven letters of "printed".
  pronset::DrawLabelBox(s.program);
  ASSERT_EQ(s.host.Row(4, 4, 10), "printed");
  EXPECT_FALSE(pronset::ReloadLabel(s.program));
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(s.Slot(n), "") << n;
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "NONE");
  EXPECT_EQ(s.host.Row(4, 4, 10), "       ") << "the label box is empty";
  EXPECT_EQ(s.Tones(200), 0) << "nothing is reported: the loss was announced before";
}

}  // namespace
