/*
 * Tests leaving the program from the main menu: the confirmation question, its answers by key and
 * mouse, the farewell, and the offer to save a label that would be lost. The Exit tests script a
 * whole session and call Run, which gives the exit code, or nullopt when the program has not
 * ended. ExitSaveOffer instead sets CurrentLabel by hand and calls ConfirmExit directly, so its
 * rows cover the rule without typing a label in.
 */
#include <gtest/gtest.h>

#include "core/main_menu.h"
#include "support/session.h"

namespace {

using testing_support::Session;

TEST(Exit, YesShowsTheFarewellAndEndsWithCodeZero) {
  Session s;
  s.ToMainMenu();
  // Press is used for Esc because the main menu drops keys typed ahead of it, as Keys would send
  // them.
  s.host.Press("\x1b").Keys("y");
  EXPECT_EQ(s.Run(), 0);
  const int farewell = s.FirstFrameShowing("E X I T I N G   T H E   P R O N S E T", 20, 10);
  ASSERT_GE(farewell, 0);
  const auto& frame = s.host.Frames()[static_cast<std::size_t>(farewell)];
  EXPECT_EQ(frame.lengthMs, 1000);
  // The 37 characters start at column 20, so 19 blanks stand before them and 24 after, filling 80.
  EXPECT_EQ(testing_support::FrameText(frame, 1, 10, 80),
            std::string(19, ' ') + "E X I T I N G   T H E   P R O N S E T" + std::string(24, ' '));
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(frame.screen[row - 1][0].attr, 0x1E) << "row " << row;
    // Index 78 is column 79, the last one the farewell colours.
    EXPECT_EQ(frame.screen[row - 1][78].attr, 0x1E) << "row " << row;
  }
  EXPECT_NE(frame.screen[23][79].attr, 0x1E) << "column 80 is never written";
  EXPECT_EQ(testing_support::FrameText(frame, 1, 1, 79), std::string(79, ' '));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.host.Row(row), std::string(80, ' '));
  EXPECT_EQ(s.host.AttrAt(1, 1), 0x07);
  EXPECT_EQ(s.host.AttrAt(80, 25), 0x07);
}

TEST(Exit, TheQuestionStandsAtColumn30) {
  Session s;
  s.ToMainMenu();
  s.host.Press("\x1b");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(34, 23, 9), "  E X I T");
  EXPECT_EQ(s.Text(30, 24, 20), "CONFIRM EXIT (y/N)? ");
  EXPECT_EQ(s.host.AttrAt(30, 24), 0x71);
  const auto& tones = s.host.Tones();
  ASSERT_GE(tones.size(), 3u);
  EXPECT_EQ(tones[tones.size() - 1].hz, 800) << "a high click before the question";
}

TEST(Exit, AnswersThatCancel) {
  for (const std::string answer : {"\r", "\x1b", "N", "n"}) {
    Session s;
    s.ToMainMenu();
    // The q comes first as a key that must not confirm: taken as yes, it would end the run with a
    // code instead of nullopt. Enter cancels because the default is N.
    s.host.Press("\x1b").Keys("q" + answer);
    EXPECT_EQ(s.Run(), std::nullopt) << "answer " << int(answer[0]);
    EXPECT_EQ(s.Text(34, 23, 9), "  M A I N") << "answer " << int(answer[0]);
    EXPECT_TRUE(s.host.ScriptUsedUp());
  }
}

TEST(Exit, ClicksAnswerTheQuestion) {
  struct Case {
    std::uint16_t buttons;
    std::optional<int> exit;
    bool answered;  // false: the question still waits
  } cases[] = {{host::kLeftButton, 0, true},
               {host::kRightButton, std::nullopt, true},
               {host::kMiddleButton, std::nullopt, false}};
  for (const Case& k : cases) {
    Session s(true);
    s.ToMainMenu();
    // Half a second after the question appeared.
    s.host.Press("\x1b").After(500).Click(60, 5, k.buttons);
    EXPECT_EQ(s.Run(), k.exit) << "buttons " << k.buttons;
    if (!k.exit) {
      EXPECT_EQ(s.Text(34, 23, 9), k.answered ? "  M A I N" : "  E X I T") << "buttons " << k.buttons;
      // Comparing with !answered checks both ways: the question is gone once answered and still
      // there after the middle button.
      EXPECT_EQ(s.Text(30, 24, 20) == "CONFIRM EXIT (y/N)? ", !k.answered) << "buttons " << k.buttons;
    }
  }
}

}  // namespace

namespace {

using testing_support::Outcome;

struct OfferCase {
  const char* name;
  std::string fileName;
  bool fileExists;
  bool changed;
  bool asked;
  friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class ExitSaveOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ExitSaveOffer, IsMadeForALabelThatWouldBeLost) {
  const OfferCase& k = GetParam();
  Session s(true);
  s.Prepared();
  auto& label = s.program.CurrentLabel;
  label.Present = true;
  label.FileName = k.fileName;
  label.Changed = k.changed;
  label.Lines[1] = "Ann Example";
  if (k.fileExists) s.host.PutFile(k.fileName, "old\r\n");
  // N declines the save if it is offered; y then confirms the exit.
  s.host.Keys(k.asked ? "ny" : "y");
  EXPECT_EQ(s.Call([&] { pronset::ConfirmExit(s.program); }), Outcome::Ended);
  EXPECT_EQ(s.ShownMs("Save NEW/CHANGED Label (Y/n)? ", 24, 24) > 0, k.asked);
  EXPECT_EQ(s.exitCode, 0);
}

// The last row differs from the first only in the missing file and the expected offer, so it rests
// on DisplayedLabelUnfiled alone.
INSTANTIATE_TEST_SUITE_P(Cases, ExitSaveOffer,
                         ::testing::Values(OfferCase{"saved_and_unchanged", "ANN.LAB", true, false, false},
                                           OfferCase{"changed", "ANN.LAB", true, true, true},
                                           OfferCase{"new_lab", "NEW.LAB", false, false, true},
                                           OfferCase{"own_name_without_a_file", "ANN.LAB", false, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Exit, ALabelTypedUnderItsOwnNameIsSavedOnTheWayOut) {
  Session s;
  s.host.Line("ann").Keys("n");
  for (const char* line : {"Ann Example", "1 Sample Road", "", "Testville", "TV1 2AB"}) s.host.Line(line);
  // Esc leaves the main menu, the first Enter accepts the save offer, the second the proposed
  // name, and y confirms the exit.
  s.host.Press("\x1b").Enter().Enter().Keys("y");
  EXPECT_EQ(s.Run(), 0);
  EXPECT_EQ(s.host.FileBytes("ANN.LAB"), "Ann Example\r\n1 Sample Road\r\n \r\nTestville\r\nTV1 2AB\r\n");
  // The count of 2 includes the empty first entry, which is the blank line before the name.
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "2\r\n\r\nANN.LAB\r\n");
}

TEST(Exit, EscAtTheSaveOfferGoesToTheFilingMenuInstead) {
  Session s;
  s.host.Line("ann").Keys("n");
  for (int line = 0; line < 5; ++line) s.host.Enter();
  // Enter takes the save offer; Esc then answers the Save As question, where OfferName goes to the
  // filing menu.
  s.host.Press("\x1b").Enter().Esc();
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(32, 23, 15), "  F I L I N G  ");
  EXPECT_EQ(s.Text(3, 24, 71), "  ESC=Main  C)lear ALL Labels  D)elete Label  N)ew Label  S)ave  L)oad ");
  EXPECT_FALSE(s.host.FileBytes("ANN.LAB").has_value());
}

}  // namespace
