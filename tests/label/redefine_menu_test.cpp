/*
 * Drives the redefine menu with scripted keys and clicks and checks the print options, the label,
 * the screen, the tones and the printer output afterwards. A run ends when the menu goes to the
 * main menu or when the script has no more input, and that ending is checked too, since it tells
 * whether a key left the menu. Values put into the program before the run are the starting point.
 * Editing a label takes two steps in the script, an answer to the line question and then the new
 * text.
 */
#include "label/redefine_menu.h"

#include <gtest/gtest.h>

#include <cstring>

#include "print/font_table.h"
#include "print/printer_channel.h"
#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

// Prepared() runs in the constructor, so a test can overwrite the options or the label before the
// menu starts.
struct Redefine : Session {
  explicit Redefine(bool mouse = false) : Session(mouse) { Prepared(); }
  // The keys are queued before the menu runs, so they must include one that leaves it, such as
  // Esc, or the test must expect ScriptUsedUp.
  Outcome Run(const std::string& keys) {
    host.Keys(keys);
    return Call([&] { pronset::RedefineMenu(program); });
  }
  // Tones are told apart by pitch: the tests look for 100 Hz as the menu's click and 200 Hz as the
  // refusal.
  int Tones(int hz) const {
    int n = 0;
    for (const auto& t : host.Tones()) n += t.hz == hz ? 1 : 0;
    return n;
  }
};

struct StepCase {
  const char* name;
  std::string keys;
  int copies, spaces;  // start values
  int wantCopies, wantSpaces;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class RedefineSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(RedefineSteps, WrapAroundTheirBounds) {
  const StepCase& k = GetParam();
  Redefine s;
  s.program.PrintOptions.Copies = static_cast<std::int16_t>(k.copies);
  s.program.PrintOptions.Spaces = static_cast<std::int16_t>(k.spaces);
  EXPECT_EQ(s.Run(k.keys + "\x1b"), Outcome::WentToMainMenu);
  EXPECT_EQ(s.program.PrintOptions.Copies, k.wantCopies);
  EXPECT_EQ(s.program.PrintOptions.Spaces, k.wantSpaces);
}

// Copies run from 1 to 200 and spaces from 1 to 50, and both wrap at either end. From 1, 199
// presses of > reach 200 and the 200th gives 1 again. The shifted and unshifted characters of a
// key step the same way, so < and , both go down. Each case also states the value that is not
// stepped, which must stay as it was.
INSTANTIATE_TEST_SUITE_P(Cases, RedefineSteps,
                         ::testing::Values(StepCase{"copies_up", ">", 1, 1, 2, 1},
                                           StepCase{"copies_up_unshifted", ".", 7, 1, 8, 1},
                                           StepCase{"copies_down_from_1", "<", 1, 1, 200, 1},
                                           StepCase{"copies_down_unshifted", ",", 5, 1, 4, 1},
                                           StepCase{"copies_up_from_200", ">", 200, 1, 1, 1},
                                           StepCase{"copies_200_presses", std::string(200, '>'), 1, 1, 1, 1},
                                           StepCase{"spaces_down_from_1", "-", 1, 1, 1, 50},
                                           StepCase{"spaces_down_unshifted", "_", 1, 9, 1, 8},
                                           StepCase{"spaces_up_from_50", "+", 1, 50, 1, 1},
                                           StepCase{"spaces_up_unshifted", "=", 1, 3, 1, 4},
                                           StepCase{"other_keys_ignored", "xZ9?", 3, 4, 3, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RedefineMenu, ShowsItsTitleAndMenuLine) {
  Redefine s;
  // With an empty script the run stops at the menu's first wait, while its screen still stands.
  EXPECT_EQ(s.Run(""), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.Text(32, 23, 15), "R E D E F I N E");
  EXPECT_EQ(s.Text(3, 24, static_cast<int>(std::strlen(pronset::kRedefineMenuLine))), pronset::kRedefineMenuLine);
}

TEST(RedefineMenu, EnterLeavesWithoutToneOrChange) {
  Redefine s;
  EXPECT_EQ(s.Run("\r"), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Tones(100), 1) << "only the menu's own click";
}

TEST(RedefineMenu, WidthSwitchesAndShows) {
  Redefine s;
  // No leaving key follows, so the run stops inside the menu and the redrawn panel can be read.
  EXPECT_EQ(s.Run("w"), Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.program.PrintOptions.TwoColumns);
  EXPECT_EQ(s.Text(3, 13, 30), " WIDTH  : Two Column Label(s) ");
  Redefine twice;
  // Both letter cases are accepted, and two switches give one column again.
  EXPECT_EQ(twice.Run("wW\x1b"), Outcome::WentToMainMenu);
  EXPECT_FALSE(twice.program.PrintOptions.TwoColumns);
}

TEST(RedefineMenu, FontStepsAndSetsTheCodes) {
  Redefine s;
  s.program.PrintOptions.FontIndex = 3;
  EXPECT_EQ(s.Run("f\x1b"), Outcome::WentToMainMenu);
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 4);
  // The length is given because the codes hold control bytes: ESC, W and a byte of value 1. Index,
  // codes and panel text have to change together.
  EXPECT_EQ(s.program.PrintOptions.FontCodes, std::string("\x1bW\x01", 3));
  EXPECT_EQ(s.Text(3, 12, 26), " FONT   : Double Size Text");
}

struct ResetCase {
  const char* name;
  // Only the exact word SINGLE gives one column here; the other words, lower-case "single" among
  // them, give two.
  std::string widthWord;
  // Counts from 1 while the index counts from 0: 3 gives index 2 and 9 gives index 8. The values 0
  // and 12 lie outside the table and give index 0.
  int fontNumber;
  bool twoColumns;
  int fontIndex;
  friend void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }
};

class RedefineReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(RedefineReset, GoesBackToTheSettings) {
  const ResetCase& k = GetParam();
  Redefine s;
  s.program.Settings.DefaultWidthWord = k.widthWord;
  s.program.Settings.DefaultFontNumber = static_cast<std::int16_t>(k.fontNumber);
  s.program.CurrentLabel.Lines[1] = "kept";
  s.program.CurrentLabel.FileName = "KEPT.LAB";
  // The keys before r move the values away first: copies to 4, spaces to 3, one font on and the
  // other width. What r brings back comes from the settings, not from the values before the keys,
  // as the "double" case shows by ending with two columns.
  EXPECT_EQ(s.Run(">>>++fw"
                  "r\x1b"),
            Outcome::WentToMainMenu);
  const auto& o = s.program.PrintOptions;
  EXPECT_EQ(o.Copies, 1);
  EXPECT_EQ(o.Spaces, 1);
  EXPECT_EQ(o.TwoColumns, k.twoColumns);
  EXPECT_EQ(o.FontIndex, k.fontIndex);
  // The codes must be those of the table entry the index points at, or the panel would show one
  // font while the codes select another.
  EXPECT_EQ(o.FontCodes, pronset::FontTable()[static_cast<std::size_t>(k.fontIndex)].Codes);
  // The reset is confined to the print options, so the label's text and name survive it.
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "kept");
  EXPECT_EQ(s.program.CurrentLabel.FileName, "KEPT.LAB");
}

INSTANTIATE_TEST_SUITE_P(Cases, RedefineReset,
                         ::testing::Values(ResetCase{"single", "SINGLE", 3, false, 2},
                                           ResetCase{"double", "DOUBLE", 9, true, 8},
                                           ResetCase{"other_word_gives_two", "TRIPLE", 0, true, 0},
                                           ResetCase{"lower_case_gives_two", "single", 12, true, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RedefineEdit, RefusedWithoutALabel) {
  Redefine s;
  // The refusal does not leave the menu: after the message and one low tone it waits for a key
  // again.
  EXPECT_EQ(s.Run("e"), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.ShownMs("NO EDIT: No Label(s) Found To Edit !", 22, 24), 1800);
  EXPECT_EQ(s.Tones(200), 1);
  EXPECT_EQ(s.Text(32, 23, 15), "R E D E F I N E") << "the menu again";
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
}

struct ReplyCase {
  const char* name;
  // Holds everything typed between e and the new text, with an Enter after each answer.
  std::string reply;
  bool edits;  // reaches line 3 and ends in the main menu
  friend void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }
};

class RedefineEditReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(RedefineEditReply, PicksTheLineOrLeaves) {
  const ReplyCase& k = GetParam();
  Redefine s;
  auto& label = s.program.CurrentLabel;
  label.Present = true;
  for (int n = 1; n <= 5; ++n) label.Lines[static_cast<std::size_t>(n)] = "old " + std::to_string(n);
  const Outcome outcome = s.Run("e" + k.reply + "new three\r");
  if (k.edits) {
    EXPECT_EQ(outcome, Outcome::WentToMainMenu);
    EXPECT_EQ(label.Lines[3], "new three");
    EXPECT_TRUE(label.Changed);
    // The star marks the label as changed, and NONE stands there because it has no file name.
    EXPECT_EQ(s.Text(3, 16, 20), " FILE   : NONE *    ");
  } else {
    EXPECT_NE(outcome, Outcome::WentToMainMenu);
    EXPECT_EQ(label.Lines[3], "old 3");
    EXPECT_FALSE(label.Changed);
  }
}

// The first word of the reply counts, so "  3 please" is 3. Blank replies and the numbers 7 and -1
// bring the question again, and so does one of 5000 digits, which fits no integer type. A first
// word that is not wholly a number, such as abc or 3x, counts as 0, and 0 leaves without an edit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RedefineEditReply,
    ::testing::Values(ReplyCase{"three", "3\r", true}, ReplyCase{"three_with_words", "  3 please\r", true},
                      ReplyCase{"blank_lines_then_three", "\r   \r3\r", true},
                      ReplyCase{"seven_then_three", "7\r3\r", true}, ReplyCase{"minus_one_then_three", "-1\r3\r", true},
                      ReplyCase{"thousands_of_digits_then_three", std::string(5000, '9') + "\r3\r", true},
                      ReplyCase{"zero_leaves", "0\r", false}, ReplyCase{"word_counts_as_zero", "abc\r", false},
                      ReplyCase{"three_glued_to_letters_counts_as_zero", "3x\r", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RedefineEdit, TheQuestionAndTheLongLineRule) {
  Redefine s;
  s.program.CurrentLabel.Present = true;
  s.host.Keys("e");
  EXPECT_EQ(s.Call([&] { pronset::RedefineMenu(s.program); }), Outcome::ScriptUsedUp);
  // The 19 blanks put the question at column 22, so column 30 below falls inside its text.
  EXPECT_EQ(s.Text(3, 24, 51), "                   Which Line To Edit (0 TO EXIT)? ");
  EXPECT_EQ(s.host.AttrAt(30, 24), 0x70) << "black on light grey";

  Redefine longLine;
  longLine.program.CurrentLabel.Present = true;
  // The 35 characters are refused and the same line is read again, so the next text replaces them.
  EXPECT_EQ(longLine.Run("e3\r" + std::string(35, 'z') + "\rfits\r"), Outcome::WentToMainMenu);
  EXPECT_EQ(longLine.ShownMs("Enter Text In Line !", 29, 24), 700);
  EXPECT_EQ(longLine.ShownMs("Input Is Too Long...", 29, 24), 850);
  EXPECT_EQ(longLine.program.CurrentLabel.Lines[3], "fits");
  EXPECT_TRUE(longLine.program.CurrentLabel.Changed);
}

TEST(RedefineEdit, AClickOnALabelRowPicksThatLine) {
  struct Case {
    int row;
    bool edits;
  } cases[] = {{5, true}, {3, false}};
  for (const Case& k : cases) {
    Redefine s(true);
    s.program.CurrentLabel.Present = true;
    // The click comes after e, so it answers the line question in place of a typed number.
    s.host.Keys("e").Later().Click(10, k.row).Keys("clicked\r");
    const Outcome outcome = s.Call([&] { pronset::RedefineMenu(s.program); });
    EXPECT_EQ(outcome == Outcome::WentToMainMenu, k.edits) << "row " << k.row;
    EXPECT_EQ(s.program.CurrentLabel.Lines[2] == "clicked", k.edits) << "row " << k.row;
  }
}

TEST(RedefineMenu, ClicksOnThePanelStepTheValues) {
  Redefine s(true);
  // The marks stand at columns 23 to 25 for (+) and 29 to 31 for (-). Column 24 on row 14
  // therefore steps copies from 1 to 2, and column 30 on row 15 steps spaces from 1 down to 50.
  // The right click then leaves the menu.
  s.host.Later().Click(24, 14).Later().Click(30, 15).Later().Click(5, 24, host::kRightButton);
  EXPECT_EQ(s.Call([&] { pronset::RedefineMenu(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.program.PrintOptions.Copies, 2);
  EXPECT_EQ(s.program.PrintOptions.Spaces, 50);
}

}  // namespace

namespace {

TEST(RedefineMenu, FontStepFromEightOffersTheFontTest) {
  Redefine s;
  pronset::OpenPrinterChannel(s.program, "LPT1");
  s.program.PrintOptions.FontIndex = 8;
  // The step to index 9 brings up the offer at once, and the run stops there with no answer in the
  // script.
  s.host.Keys("f");
  EXPECT_EQ(s.Call([&] { pronset::RedefineMenu(s.program); }), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.Text(3, 12, 24), " FONT   : TEST ALL FONTS") << "while the test is offered";
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 9);

  Redefine tested;
  pronset::OpenPrinterChannel(tested.program, "LPT1");
  tested.program.PrintOptions.FontIndex = 8;
  // Enter is taken by the offer here, since in the menu itself it would leave. Once the test has
  // printed, the index has gone on from 9 to 0, and Esc leaves.
  EXPECT_EQ(tested.Run("f\r \x1b"), Outcome::WentToMainMenu);
  EXPECT_EQ(tested.program.PrintOptions.FontIndex, 0);
  EXPECT_EQ(tested.Text(3, 12, 20), " FONT   : Draft Mode");
  EXPECT_NE(tested.host.Printer().Bytes().find("TYPE 8  DOUBLE SIZE/DOUBLE STRIKE/BOLD"), std::string::npos);
}

}  // namespace

namespace {

// Row 14 of the screen holds the COPIES marks of the settings panel and,
// further right, a name of the list window: a click there only picks.
// Where the list has no name the click gives nothing, and the menu waits
// again, for the right click that leaves it.
TEST(RedefineMenu, AClickOnRow14InTheListWindowOnlyPicks) {
  for (const bool named : {true, false}) {
    Redefine s(true);
    pronset::LabelDirectoryRecord& d = s.program.LabelDirectory;
    // Count includes the empty first entry, so 12 means the names of entries 2 to 12, and with 11
    // the row is blank.
    d.Count = named ? 12 : 11;  // entry 12 stands on row 14 of the first page
    for (int entry = 2; entry <= d.Count; ++entry) {
      d.Names[static_cast<std::size_t>(entry)] = "N" + std::to_string(entry) + ".LAB";
    }
    s.host.PutFile("N12.LAB", "Twelve\r\n");
    // The list state is set by hand, as page 1 of a finished listing, so no listing has to run
    // first.
    s.program.ListPage = 1;
    s.program.ListComplete = true;
    // Column 55 is column 16 of the list window, still left of its second row of names, which
    // starts at screen column 57. It is also far from the (+) mark at 23 to 25, so copies must
    // stay at 1.
    s.host.Later().Click(55, 14).Later().Click(5, 24, host::kRightButton);
    EXPECT_EQ(s.Call([&] { pronset::RedefineMenu(s.program); }), Outcome::WentToMainMenu);
    EXPECT_EQ(s.program.PrintOptions.Copies, 1) << named;
    EXPECT_EQ(s.program.CurrentLabel.Present, named);
    // A single blank is what the line holds before a label is loaded.
    EXPECT_EQ(s.program.CurrentLabel.Lines[1], named ? "Twelve" : " ");
    EXPECT_EQ(s.host.ScriptUsedUp(), !named) << "the right click is left over after a pick";
  }
}

}  // namespace

namespace {

using testing_support::Outcome;

// Keys typed ahead of a menu wait in a buffer of 15 and the rest are
// dropped; a line takes every key typed ahead.
TEST(KeyBuffer, HoldsFifteenKeysForAMenuAndEveryKeyForALine) {
  Redefine menu;
  // Esc comes in after the first batch. Queued along with the 40 keys it would be dropped with the
  // other 25, and the menu would not end.
  menu.host.LimitKeyBuffer().Keys(std::string(40, '>')).Later().Esc();
  EXPECT_EQ(menu.Call([&] { pronset::RedefineMenu(menu.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(menu.program.PrintOptions.Copies, 1 + 15);

  Redefine line;
  line.program.CurrentLabel.Present = true;
  const std::string pasted = "Twenty-nine characters long!!";
  // These are 32 keys, 2 for the answer and 30 for the text with its Enter, more than twice what
  // the menu's buffer holds.
  line.host.LimitKeyBuffer().Keys("e").Later().Keys("2\r" + pasted + "\r");
  EXPECT_EQ(line.Call([&] { pronset::RedefineMenu(line.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(line.program.CurrentLabel.Lines[2], pasted);
}

}  // namespace
