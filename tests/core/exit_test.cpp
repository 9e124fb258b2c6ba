#include <gtest/gtest.h>

#include "support/session.h"

namespace {

using testing_support::Session;

TEST(Exit, YesShowsTheFarewellAndEndsWithCodeZero) {
  Session s;
  s.ToMainMenu();
  s.host.Press("\x1b").Keys("y");
  EXPECT_EQ(s.Run(), 0);
  const int farewell = s.FirstFrameShowing("E X I T I N G   T H E   P R O N S E T", 20, 10);
  ASSERT_GE(farewell, 0);
  const auto& frame = s.host.Frames()[static_cast<std::size_t>(farewell)];
  EXPECT_EQ(frame.lengthMs, 1000);
  EXPECT_EQ(testing_support::FrameText(frame, 1, 10, 80),
            std::string(19, ' ') + "E X I T I N G   T H E   P R O N S E T" + std::string(24, ' '));
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(frame.screen[row - 1][0].attr, 0x1E) << "row " << row;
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
    s.host.Press("\x1b").Keys("q" + answer);
    EXPECT_EQ(s.Run(), std::nullopt) << "answer " << int(answer[0]);
    EXPECT_EQ(s.Text(34, 23, 9), "  M A I N") << "answer " << int(answer[0]);
    EXPECT_TRUE(s.host.ScriptUsedUp());
  }
}

TEST(Exit, ClicksAnswerTheQuestion) {
  struct Case { std::uint16_t buttons; std::optional<int> exit; } cases[] = {
      {host::kLeftButton, 0}, {host::kRightButton, std::nullopt}, {host::kMiddleButton, std::nullopt}};
  for (const Case& k : cases) {
    Session s(true);
    s.ToMainMenu();
    s.host.Press("\x1b").Later().Click(60, 5, k.buttons);
    EXPECT_EQ(s.Run(), k.exit) << "buttons " << k.buttons;
    if (!k.exit) {
      EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
    }
  }
}

}  // namespace
