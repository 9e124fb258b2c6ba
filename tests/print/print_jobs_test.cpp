/*
 * Runs the job that prints all label files and compares the printer's bytes, the screen and the
 * label on display with what each case expects. The job reads the files one after another into the
 * program's current label, so that label must be kept safe before the run and loaded again from
 * its file after it. This is why a new or changed label brings up a question about saving it, and
 * why declining for a label with no file leaves the box empty. The tests go from layouts and odd
 * files through stopping keys and printer failures to that question, and end with a direct call of
 * the function that asks it.
 */
#include "print/print_jobs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "job_session.h"
#include "print/job_prompts.h"

namespace print_tests {
namespace {

// Three labels, an odd number, so that in two columns one pair is followed by a label left alone.
const std::vector<std::pair<std::string, Lines>> kThree = {{"ANN.LAB", kAnn}, {"BOB.LAB", kBob}, {"CAT.LAB", kCat}};

// The stored files and options of one run, with the bytes expected between the resets.
struct RunCase {
  const char* name;
  std::vector<std::pair<std::string, Lines>> stored;
  int font;
  bool twoColumns;
  int copies;
  int spaces;
  std::string body;  // what is printed between the two resets
  friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class AllLabels : public testing::TestWithParam<RunCase> {};

// After the bytes, the test checks that the run left no trace in the program: the label displayed
// before has its lines back, counts as present and unchanged, and is drawn in its box again.
TEST_P(AllLabels, PrintsTheseBytesAndRestoresTheLabelOnDisplay) {
  const RunCase& c = GetParam();
  JobSession s;
  s.Stored(c.stored).Options(c.font, c.twoColumns, c.copies, c.spaces);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), kReset + c.body + kReset);
  EXPECT_EQ(s.host.Printer().UnflushedBytes(), 0u);
  EXPECT_EQ(s.Displayed(), kDisplayed);
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
  EXPECT_EQ(s.Text(4, 4, 10), "John Smith") << "the label box shows it again";
  EXPECT_EQ(s.ShownMs("                           Printing All Labels", 3, 24), 1000);
  EXPECT_TRUE(s.host.ScriptUsedUp());
}

// A single label fills both columns with its own copies: 3 copies give a pair and a single row, 4
// give two pairs. Different labels are paired with their neighbours, so three labels with one copy
// give Ann with Bob and then Cat alone. In one column, 2 copies of three labels come as two
// complete sets, Ann, Bob, Cat and again Ann, Bob, Cat, not as each label twice in a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllLabels,
    testing::Values(
        RunCase{"one_label_two_columns_copies_2_one_pair_row",
                {{"ANN.LAB", kAnn}},
                1,
                true,
                2,
                1,
                PairRow(kBold, kAnn, kAnn)},
        RunCase{"lone_label_copies_3_pair_then_single",
                {{"ANN.LAB", kAnn}},
                0,
                true,
                3,
                1,
                PairRow(kPlain, kAnn, kAnn) + SingleRow(kPlain, kAnn)},
        RunCase{"lone_label_copies_4_two_pairs",
                {{"ANN.LAB", kAnn}},
                0,
                true,
                4,
                1,
                PairRow(kPlain, kAnn, kAnn) + PairRow(kPlain, kAnn, kAnn)},
        RunCase{"three_labels_two_columns_pair_and_single", kThree, 2, true, 1, 1,
                PairRow("\x1bG", kAnn, kBob) + SingleRow("\x1bG", kCat)},
        RunCase{"copies_2_one_column_sets", kThree, 0, false, 2, 1,
                SingleRow(kPlain, kAnn) + SingleRow(kPlain, kBob) + SingleRow(kPlain, kCat) + SingleRow(kPlain, kAnn) +
                    SingleRow(kPlain, kBob) + SingleRow(kPlain, kCat)},
        RunCase{
            "spaces_3_include_the_line_after_the_row", {{"BOB.LAB", kBob}}, 1, false, 1, 3, SingleRow(kBold, kBob, 3)},
        RunCase{"first_line_big_codes_on_every_line", {{"CAT.LAB", kCat}}, 5, false, 1, 1, FirstLineBigRow(kCat)},
        RunCase{"double_size_lines_to_17", {{"BOB.LAB", kBob}}, 4, false, 1, 1, DoubleSizeRow(kBob)}),
    [](const auto& test) { return std::string(test.param.name); });

// Label files that are not what the directory promises.
struct FileCase {
  // When present is false the bytes are not used, and printed is what the run makes of having no
  // file.
  const char* name;
  std::string bytes;  // of B.LAB; nothing: the file is gone
  bool present;
  Lines printed;
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class OddLabelFile : public testing::TestWithParam<FileCase> {};

// The odd file stands between two good ones. The rows of A.LAB and C.LAB around it show that
// nothing is carried over into its neighbours and that the run does not stop there.
TEST_P(OddLabelFile, PrintsWhatItHoldsAndTheRunGoesOn) {
  const FileCase& c = GetParam();
  JobSession s;
  // B.LAB is stored first so that the directory lists it, and only then is its file replaced or
  // removed. Doing this in the other order would put the ordinary file back.
  s.Stored({{"A.LAB", kAnn}, {"B.LAB", kNone}, {"C.LAB", kCat}}).Options(0, false);
  if (c.present) {
    s.host.PutFile("B.LAB", c.bytes);
  } else {
    std::remove((s.host.Dir() + "/B.LAB").c_str());
  }
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(),
            kReset + SingleRow(kPlain, kAnn) + SingleRow(kPlain, c.printed) + SingleRow(kPlain, kCat) + kReset);
}

// Lines a file does not have print as empty ones, and those after the fifth are ignored. Reading
// ends at Ctrl-Z, so the text behind it is not printed. A line of 40 characters keeps its first
// 31. An empty file and one that is gone give the same result, a label of five empty lines,
// without stopping the job.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddLabelFile,
    testing::Values(
        FileCase{"short_file", "Two\r\nlines", true, {"Two", "lines", "", "", ""}},
        FileCase{"seven_lines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", true, {"1", "2", "3", "4", "5"}},
        FileCase{"long_line_kept_to_31", std::string(40, 'x') + "\r\n", true, {std::string(31, 'x'), "", "", "", ""}},
        FileCase{"ctrl_z_ends_it", "One\r\n\x1aTwo\r\n", true, {"One", "", "", "", ""}},
        FileCase{"empty_file", "", true, kNone}, FileCase{"missing_file", "", false, kNone}),
    [](const auto& test) { return std::string(test.param.name); });

// Two copies of three labels would be six rows. The key stops the job after the second, inside the
// first set, and the second set is not begun; the closing reset is still sent.
TEST(PrintAllLabels, AKeyDuringTheFirstOfTwoPassesStopsAfterItsRowAndIsLeftWaiting) {
  JobSession s;
  s.Stored(kThree).Options(0, false, 2);
  // The first look at the keyboard, after row 1, finds nothing; the second
  // finds the key.
  s.host.Keys("Y").Later().Keys("x");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), kReset + SingleRow(kPlain, kAnn) + SingleRow(kPlain, kBob) + kReset);
  EXPECT_FALSE(s.host.ScriptUsedUp()) << "the key is not read";
}

// With three labels in two columns, Cat is alone in the last row, so its name is the last one
// written to the window and the one left to be read there.
TEST(PrintAllLabels, ShowsEachLabelInTheListWindowAsItPrints) {
  JobSession s(true);
  s.Stored(kThree).Options(1, true);
  s.host.Keys("Y");
  s.program.Settings.PortName = "LPT1";
  s.host.Printer().StatusAfterReads(1, 0x30);  // the last check fails: no redraw
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Text(41, 12, 26), "Printing Label:  CAT.LAB  ");
}

// All three labels are out before the check at the end fails, so only the closing reset is absent.
// Loading the old label back and redrawing its box must not depend on the printer being ready.
TEST(PrintAllLabels, AFailingLastCheckStillRestoresTheLabelOnDisplay) {
  JobSession s;
  s.Stored(kThree).Options(0, false);
  s.host.Printer().StatusAfterReads(1, 0x30);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("ERROR: Check Printer - LPT1", 25, 24), 2700);
  EXPECT_EQ(s.Printed(), kReset + SingleRow(kPlain, kAnn) + SingleRow(kPlain, kBob) + SingleRow(kPlain, kCat));
  EXPECT_EQ(s.Displayed(), kDisplayed);
  EXPECT_EQ(s.Text(4, 4, 10), "John Smith");
}

// Two status reads show that the run goes through to its end with failing writes instead of giving
// up at the first one. The label on display must come back in this case too.
TEST(PrintAllLabels, WritesThatFailAreReportedAtTheLastCheck) {
  JobSession s;
  s.Stored(kThree).Options(0, false);
  s.host.Printer().FailWrites(true);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.Printer().StatusReads(), 2);
  EXPECT_EQ(s.ShownMs("ERROR: Check Printer - LPT1", 25, 24), 2700);
  EXPECT_EQ(s.Displayed(), kDisplayed);
}

// The status is bad from the beginning, so the very first check ends the job, before any byte is
// sent or any label file opened.
TEST(PrintAllLabels, ANotReadyPrinterAtTheStartPrintsNothing) {
  JobSession s;
  s.Stored(kThree).Options(0, false);
  s.host.Printer().SetStatus(host::StatusService::Printer, 0, 0x30);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.Printer().ByteCount(), 0u);
  EXPECT_EQ(s.Displayed(), kDisplayed) << "nothing was read into the label";
}

// The empty directory is noticed first. No answer is queued, and the printer's status is not read.
TEST(PrintAllLabels, WithoutLabelFilesNothingIsAsked) {
  JobSession s;
  s.Listed({});
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("NO PRINT: No Label(s) Found To Print !", 20, 24), 1900);
  EXPECT_EQ(s.TonesOf(200), 1);
  EXPECT_EQ(s.host.Printer().StatusReads(), 0);
}

// Of the two keys, Y confirms the printing and n declines the saving. NEW.LAB was never written to
// disk, so after the run there is no file to load the label from. The program then takes on the
// state of having no label, with the name NONE and empty lines, and treats this as normal instead
// of showing a load error.
TEST(PrintAllLabels, ADeclinedNewLabelIsLostAndTheBoxLeftEmpty) {
  JobSession s;
  s.Stored(kThree).Options(0, false);
  s.program.CurrentLabel.FileName = "NEW.LAB";
  s.program.CurrentLabel.Changed = true;
  s.host.Keys("Yn");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), kReset + SingleRow(kPlain, kAnn) + SingleRow(kPlain, kBob) + SingleRow(kPlain, kCat) + kReset);
  EXPECT_EQ(s.Displayed(), kNone);
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "NONE");
  EXPECT_EQ(s.Text(4, 4, 31), std::string(31, ' ')) << "the label box is empty";
  EXPECT_EQ(s.ShownMs("NO LOAD: Label Not Found !", 27, 24), 0) << "no failure is reported";
  EXPECT_EQ(s.Text(3, 16, 14), " FILE   : NONE") << "the settings panel names no file";
}

// The state of the label before the job, the answer to the question about saving, and what follows
// from both. The Y for the print confirmation is not part of answer, as the test queues it itself.
struct SaveCase {
  const char* name;
  bool present;
  bool changed;
  const char* fileName;
  bool fileOnDisk;        // the label's own file
  std::string answer;     // typed after the confirmation
  std::uint16_t buttons;  // a click before those keys, when not 0
  bool asked;
  std::vector<std::string> printedFirstLines;  // nothing: the job did not start
  friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class SaveBeforePrint : public testing::TestWithParam<SaveCase> {};

// Present, FileName and Changed are set after the files are stored, so they describe the label in
// memory and can disagree with what is on disk, which is what the question depends on.
TEST_P(SaveBeforePrint, IsOfferedWhenTheLabelWouldBeLost) {
  const SaveCase& c = GetParam();
  JobSession s(true);
  s.Stored({{"ANN.LAB", kAnn}}).Options(0, false);
  s.program.CurrentLabel.Present = c.present;
  s.program.CurrentLabel.FileName = c.fileName;
  s.program.CurrentLabel.Changed = c.changed;
  // It is SMITH.LAB that is removed, also in the cases where the label is called NEW.LAB. That
  // name has no file to begin with, so in them the label exists only in memory.
  if (!c.fileOnDisk) std::remove((s.host.Dir() + "/SMITH.LAB").c_str());
  // The queue follows the order of the questions: Y for the printing, then the click, if any, and
  // then the keys for the saving.
  s.host.Keys("Y");
  if (c.buttons != 0) s.host.Click(10, 10, c.buttons);
  s.host.Keys(c.answer);
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  const std::string question = "NEW/CHANGED LABEL WILL BE LOST, SAVE (Y/n)? ";
  EXPECT_EQ(s.FirstFrameShowing(question, 18, 24) >= 0, c.asked);
  if (c.asked) {
    EXPECT_EQ(s.AttrWhenShown(question, 18, 24), 0x74) << "red on light grey";
  }
  std::string expected;
  for (const std::string& first : c.printedFirstLines) {
    // Cases name a label by its first line only. Ann Able stands for the stored label, and another
    // name for the one on display, which can be printed only after it has been saved as a file.
    expected += SingleRow(kPlain, first == kAnn[0] ? kAnn : kDisplayed);
  }
  EXPECT_EQ(s.Printed(), c.printedFirstLines.empty() ? "" : kReset + expected + kReset);
  EXPECT_LE(s.host.MouseCalls(2), s.host.MouseCalls(1)) << "every hide of the pointer is followed by a show";
  EXPECT_TRUE(s.host.ScriptUsedUp());
}

// The question comes for a changed label and also for an unchanged one whose file does not exist,
// as in file_gone_asked. With the name NONE there is nothing to lose, so Changed is ignored. No
// prints without saving, while Esc and the right button drop the whole job. After Y or a left
// click, Enter accepts the file name, and NEW.LAB then joins the run behind ANN.LAB.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveBeforePrint,
    testing::Values(
        SaveCase{"saved_label_not_asked", true, false, "SMITH.LAB", true, "", 0, false, {"Ann Able"}},
        SaveCase{"changed_no_prints_unsaved", true, true, "SMITH.LAB", true, "n", 0, true, {"Ann Able"}},
        SaveCase{"changed_esc_no_job", true, true, "SMITH.LAB", true, "\x1b", 0, true, {}},
        SaveCase{"changed_right_click_no_job", true, true, "SMITH.LAB", true, "", host::kRightButton, true, {}},
        SaveCase{"no_label_on_display_not_asked", false, true, "NONE", false, "", 0, false, {"Ann Able"}},
        SaveCase{"new_label_asked_even_when_not_present", false, false, "NEW.LAB", false, "N", 0, true, {"Ann Able"}},
        // Saved under its name, the new label is a label file of the run.
        SaveCase{
            "new_label_saved_and_printed", true, false, "NEW.LAB", false, "Y\r", 0, true, {"Ann Able", "John Smith"}},
        SaveCase{"new_label_left_click_saves",
                 true,
                 false,
                 "NEW.LAB",
                 false,
                 "\r",
                 host::kLeftButton,
                 true,
                 {"Ann Able", "John Smith"}},
        SaveCase{"file_gone_asked", true, false, "SMITH.LAB", false, "N", 0, true, {"Ann Able"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Called directly, the function returns to its caller on a no, where a whole job would end in the
// main menu. Changed is cleared although nothing was written.
TEST(AskSaveBeforePrint, NoGoesOnUnsavedAndClearsChanged) {
  JobSession s;
  s.Stored({{"ANN.LAB", kAnn}});
  // The edit makes memory differ from the file, so finding the old bytes in SMITH.LAB afterwards
  // proves that no save took place.
  s.program.CurrentLabel.Lines[1] = "Edited";
  s.program.CurrentLabel.Changed = true;
  s.host.Keys("n");
  EXPECT_EQ(s.Call([&] { pronset::AskSaveBeforePrint(s.program); }), Outcome::Returned);
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), FileOf(kDisplayed)) << "nothing saved";
  EXPECT_EQ(s.Text(18, 24, 44), "NEW/CHANGED LABEL WILL BE LOST, SAVE (Y/n)? ");
  EXPECT_EQ(s.TonesOf(200), 1);
}
}  // namespace
}  // namespace print_tests
