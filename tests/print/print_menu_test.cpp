/*
 * Runs the print menu on scripted keys and clicks, then checks the notices shown, the print
 * options left behind and whether bytes reached the printer. A table of cases covers the rules
 * about fonts, widths and long lines; separate tests cover the menu lines, the mouse and the way
 * in from the main menu. The whole script is queued before the menu is called, because the call
 * comes back only when control goes to the main menu. Frames, tones and options are read after
 * that.
 */
#include "print/print_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "print_session.h"

namespace print_tests {
namespace {

// The column counts from the start of the message line, which lies two cells into the screen:
// kLongLine has 6 and is looked for at screen column 8. The duration is compared for equality,
// without tolerance.
struct Notice {
  const char* text;
  int column;  // of the message line
  long shownMs;
};

const Notice kWidthInList{"NOTICE: Selected WIDTH Not Allowed In List Mode !", 15, 5110};
const Notice kFontInList{"NOTICE: Selected FONT Not Allowed In List Mode !", 16, 5000};
const Notice kMultiColumn{"NOTICE: Selected FONT Not Allowed In MULTI COLUMN Mode!", 8, 5000};
const Notice kTooWide{"Selected Font MIGHT Cause Labels To Be To Wide", 14, 2800};
const Notice kLongLine{"LONG LINE: Big Font MIGHT Cause Problems With Selected WIDTH!", 6, 5110};

// The first question of the job a command reaches.
struct JobPrompt {
  const char* text;  // nullptr: no job is started
  int column;
};
const JobPrompt kNoJob{nullptr, 0};
const JobPrompt kConfirm{"CONFIRM PRINT (Y/n)? ", 27};
const JobPrompt kRangeFrom{"Print From Label: ", 5};

// The keys must answer each question they lead to, including the one that refuses the job. SYYn is
// the command S, yes to the width, yes to the font and no to CONFIRM PRINT.
struct RuleCase {
  const char* name;
  int font;
  bool twoColumns;
  std::size_t line1Length;
  std::size_t line3Length;
  std::string keys;
  std::vector<Notice> notices;
  int fontAfter;
  bool twoColumnsAfter;
  bool printed;
  JobPrompt job = kNoJob;  // the job's first question, refused by the last key
  friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class PrintModeRule : public testing::TestWithParam<RuleCase> {};

TEST_P(PrintModeRule, ShowsItsNoticesAndAppliesTheAnswers) {
  const RuleCase& c = GetParam();
  PrintSession s;
  s.Label(std::string(c.line1Length, 'a'), "b", std::string(c.line3Length, 'c')).Options(c.font, c.twoColumns);
  s.Listed({"ONE.LAB"});
  s.host.Keys(c.keys);
  EXPECT_EQ(s.Call([&] { pronset::PrintMenu(s.program); }), Outcome::WentToMainMenu);
  // Starting at -1 lets the first notice appear in frame 0 but fails one that was not shown, as
  // its frame is negative. Raising the value after each notice makes their order count.
  int lastFrame = -1;
  for (const Notice& notice : c.notices) {
    const int frame = s.FirstFrameShowing(notice.text, notice.column + 2, 24);
    EXPECT_GT(frame, lastFrame) << notice.text;
    lastFrame = frame;
    EXPECT_EQ(s.ShownMs(notice.text, notice.column + 2, 24), notice.shownMs) << notice.text;
  }
  // One 200 Hz tone goes with each notice, so this also catches a notice the case does not list.
  EXPECT_EQ(s.TonesOf(200), static_cast<int>(c.notices.size()));
  EXPECT_EQ(s.program.PrintOptions.FontIndex, c.fontAfter);
  EXPECT_EQ(s.program.PrintOptions.TwoColumns, c.twoColumnsAfter);
  EXPECT_EQ(s.host.Printer().ByteCount() > 0, c.printed);
  EXPECT_TRUE(s.host.ScriptUsedUp()) << "every key was taken";
  if (c.job.text != nullptr) {
    const std::string asked = c.job.text;
    EXPECT_EQ(s.Text(c.job.column + 2, 24, static_cast<int>(asked.size())), asked) << "the job started";
  }
}

// The prefix of a name is the first command typed. The P cases mark the limit for large type: with
// font 5 a first line of 18 characters brings the notice and one of 17 does not, even beside a
// third line of 29; with font 4 a third line of 18 is enough. Case s_width_kept_when_font_refused
// shows that an agreed change of width stays when the font question after it is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintModeRule,
    testing::Values(
        RuleCase{"s_two_columns_yes", 0, true, 5, 5, "SYn", {kWidthInList}, 0, false, false, kConfirm},
        RuleCase{"s_two_columns_no", 0, true, 5, 5, "Sn", {kWidthInList}, 0, true, false},
        RuleCase{"s_first_line_big_enter", 5, false, 5, 5, "s\rn", {kFontInList}, 1, false, false, kConfirm},
        RuleCase{"s_width_then_font", 5, true, 5, 5, "SYYn", {kWidthInList, kFontInList}, 1, false, false, kConfirm},
        RuleCase{"s_width_kept_when_font_refused", 5, true, 5, 5, "SYN", {kWidthInList, kFontInList}, 5, false, false},
        RuleCase{"s_plain_no_notice", 2, false, 5, 5, "Sn", {}, 2, false, false, kConfirm},
        RuleCase{"a_multi_column_bold_then_esc", 6, true, 5, 5, "A\x1bY", {kMultiColumn}, 1, true, false},
        RuleCase{"a_multi_column_refused", 9, true, 5, 5, "aa\x1b", {kMultiColumn}, 9, true, false},
        RuleCase{"a_multi_column_then_all", 4, true, 5, 5, "AAYn", {kMultiColumn}, 1, true, false, kConfirm},
        RuleCase{"a_a_wide_font_enter_is_no", 4, false, 5, 5, "AA\r", {kTooWide}, 4, false, false},
        RuleCase{"a_f_wide_font_yes", 7, false, 5, 5, "AFy\r", {kTooWide}, 7, false, false, kRangeFrom},
        RuleCase{"a_a_plain_font", 3, true, 5, 5, "AAn", {}, 3, true, false, kConfirm},
        RuleCase{"a_other_key_ignored", 0, false, 5, 5, "Ax\r", {}, 0, false, false},
        RuleCase{"p_long_first_line_yes_prints", 5, false, 18, 5, "PYY", {kLongLine}, 5, false, true},
        RuleCase{"p_long_first_line_no", 5, true, 18, 5, "PN", {kLongLine}, 5, true, false},
        RuleCase{"p_first_line_big_only_line_1_counts", 5, true, 17, 29, "PY", {}, 5, true, true},
        RuleCase{"p_bold_long_lines", 1, true, 29, 29, "PY", {}, 1, true, true},
        RuleCase{"p_double_size_line_3", 4, true, 5, 18, "PYY", {kLongLine}, 4, false, true},
        RuleCase{"p_standing_test_index", 9, false, 5, 18, "pyy", {kLongLine}, 9, false, true},
        RuleCase{"p_double_size_in_two_columns_not_refused", 8, true, 17, 17, "PY", {}, 8, true, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrintMenu, ShowsItsTitleAndMenuLineAndIgnoresOtherKeys) {
  PrintSession s;
  s.host.Keys("xZ1\x1b");
  EXPECT_EQ(s.Call([&] { pronset::PrintMenu(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Text(33, 23, 11), "  P R I N T");
  EXPECT_EQ(s.Text(3, 24, 72), pronset::kPrintMenuLine);
  EXPECT_EQ(s.host.AttrAt(4, 24), 0x70) << "black on light grey";
  // The menu sounds once when it opens; the three ignored keys and ESC add no tone.
  ASSERT_EQ(s.host.Tones().size(), 1u);
  EXPECT_EQ(s.host.Tones()[0].hz, 100);
  EXPECT_TRUE(s.host.ScriptUsedUp());
}

TEST(PrintMenu, TheSecondMenuShowsItsLine) {
  PrintSession s;
  s.host.Keys("a\r");
  EXPECT_EQ(s.Call([&] { pronset::PrintMenu(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Text(3, 24, 66), pronset::kAllPrintMenuLine);
  EXPECT_EQ(s.TonesOf(100), 2);
}

TEST(PrintMenu, AClickOnPrintCurrentPrints) {
  PrintSession s(true);
  s.Label("John Smith");
  // Column 15 of row 24 lies on the menu's P entry, and Y then confirms the print.
  s.host.Click(15, 24).Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintMenu(s.program); }), Outcome::WentToMainMenu);
  EXPECT_GT(s.host.Printer().ByteCount(), 0u);
}

TEST(PrintMenu, AClickOnNothingAppliesTheLongLineRuleAndPrintsNothing) {
  PrintSession s(true);
  s.Label(std::string(18, 'a')).Options(5, false);
  // The click names no command, yet 18 characters in font 5 still bring the question that Y
  // answers. The menu then ends without an ESC.
  s.host.Click(10, 10).Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintMenu(s.program); }), Outcome::WentToMainMenu);
  EXPECT_GE(s.FirstFrameShowing(kLongLine.text, 8, 24), 0);
  EXPECT_EQ(s.host.Printer().ByteCount(), 0u);
}

TEST(PrintMenu, ARightClickOnTheSecondMenuGoesToTheMainMenu) {
  PrintSession s(true);
  s.Options(6, true);
  // The first click opens the second menu and the right click there counts as ESC. That key is
  // taken before the rule asks its question, so the n that refuses the font comes last in the
  // script.
  s.host.Click(60, 24).Click(10, 10, host::kRightButton).Keys("n");
  EXPECT_EQ(s.Call([&] { pronset::PrintMenu(s.program); }), Outcome::WentToMainMenu);
  EXPECT_GE(s.FirstFrameShowing(pronset::kAllPrintMenuLine, 3, 24), 0);
  EXPECT_GE(s.FirstFrameShowing(kMultiColumn.text, 10, 24), 0) << "the rule comes before the key";
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 6);
  EXPECT_TRUE(s.host.ScriptUsedUp());
}

// A left click agrees to the change, a right click refuses it, and the
// middle button alone answers as ENTER does: yes at "(Y/n)", no at "(y/N)".
TEST(PrintMenu, ClicksAnswerTheRuleQuestions) {
  // With both buttons down the right one decides, so single_width_both keeps two columns. In the
  // bold rows ESC is typed before the click, since the font question follows the key.
  struct Case {
    const char* name;
    int font;
    std::string menuKeys;
    std::uint16_t buttons;
    int fontAfter;
    bool twoColumnsAfter;
  } cases[] = {
      {"single_width_left", 5, "P", host::kLeftButton, 5, false},
      {"single_width_right", 5, "P", host::kRightButton, 5, true},
      {"single_width_both", 5, "P", host::kLeftButton | host::kRightButton, 5, true},
      {"bold_font_left", 6, "A\x1b", host::kLeftButton, 1, true},
      {"bold_font_right", 6, "A\x1b", host::kRightButton, 6, true},
  };
  for (const Case& c : cases) {
    PrintSession s(true);
    s.Label(std::string(18, 'a')).Options(c.font, true);
    // The click answers the question; ESC refuses CONFIRM PRINT, if it comes.
    s.host.Keys(c.menuKeys).Click(10, 10, c.buttons).Esc();
    EXPECT_EQ(s.Call([&] { pronset::PrintMenu(s.program); }), Outcome::WentToMainMenu) << c.name;
    EXPECT_EQ(s.program.PrintOptions.FontIndex, c.fontAfter) << c.name;
    EXPECT_EQ(s.program.PrintOptions.TwoColumns, c.twoColumnsAfter) << c.name;
    EXPECT_EQ(s.host.Printer().ByteCount(), 0u) << c.name;
  }
}

// Takes the way a user would, from the main menu's p to the print menu's P, instead of calling
// PrintMenu. The message replaces the job, and the title line shows the main menu again
// afterwards.
TEST(PrintMenu, TheMainMenusPOpensItAndTheTypedFirstLabelIsNotPrintable) {
  testing_support::Session s;
  s.ToMainMenu();
  s.host.Press("p").Keys("P");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_GE(s.FirstFrameShowing("NO PRINT: No Label(s) Found To Print !", 20, 24), 0);
  EXPECT_EQ(s.host.Printer().ByteCount(), 0u);
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
}

}  // namespace
}  // namespace print_tests
