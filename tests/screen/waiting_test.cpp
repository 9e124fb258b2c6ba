/*
 * Drives the mouse wait and the driver calls on a scripted host that counts mouse calls by
 * function number and records pauses as frames. A wait alternates pauses with mouse readings until
 * a button or a key shows up, leaves the button state in MouseState, and lets the caller read the
 * key.
 */
#include <gtest/gtest.h>

#include "screen/mouse_driver.h"
#include "support/session.h"

namespace {

using testing_support::Session;

TEST(WaitKeyOrClick, PollsTheMouseBetweenTwoPausesUntilAClick) {
  Session s(true);
  s.Prepared();
  s.host.Later().Later().Click(10, 5, host::kRightButton);
  pronset::WaitKeyOrClick(s.program);
  std::vector<int> pauses;
  for (const auto& f : s.host.Frames()) pauses.push_back(f.lengthMs);
  // Two polls see nothing; the third reading sees the button.
  EXPECT_EQ(pauses, (std::vector<int>{85, 166, 85, 166, 85, 166}));
  // Function 3 is called once per round, between the two pauses; the 166 ms pause still runs after
  // the reading that finds the button.
  EXPECT_EQ(s.host.MouseCalls(3), 3);
  EXPECT_TRUE(s.program.MouseState.RightDown);
  EXPECT_TRUE(s.program.MouseState.AnyDown);
  // Positions count 8 units to a cell, from 0: (10 - 1) * 8 = 72 and (5 - 1) * 8 = 32.
  EXPECT_EQ(s.program.MouseState.X, 72);
  EXPECT_EQ(s.program.MouseState.Y, 32);
}

TEST(WaitKeyOrClick, AWaitingKeyEndsTheWaitWithoutBeingRead) {
  Session s(true);
  s.Prepared();
  s.host.Later().Keys("x");
  pronset::WaitKeyOrClick(s.program);
  EXPECT_FALSE(s.program.MouseState.AnyDown);
  EXPECT_EQ(s.host.NowMs(), 2 * (85 + 166));
  EXPECT_TRUE(s.host.KeyPressed()) << "the key stays in the buffer";
}

TEST(WaitKeyOrClick, WithoutAMouseReturnsAtOnceWithTheFlagsCleared) {
  Session s(false);
  s.Prepared();
  // Set beforehand, because a return that skipped the clearing would hand the caller an old click.
  s.program.MouseState.LeftDown = s.program.MouseState.RightDown = s.program.MouseState.AnyDown = true;
  pronset::WaitKeyOrClick(s.program);
  EXPECT_FALSE(s.program.MouseState.LeftDown);
  EXPECT_FALSE(s.program.MouseState.RightDown);
  EXPECT_FALSE(s.program.MouseState.AnyDown);
  EXPECT_EQ(s.host.NowMs(), 0);
  EXPECT_EQ(s.host.MouseCalls(3), 0);
}

TEST(WaitKeyOrClick, AHeldButtonCountsAgainAtTheNextWait) {
  Session s(true);
  s.ToMainMenu();
  // Held over "F)iling" for two readings: the main menu takes it as F, and
  // the filing menu sees the still-held button on "C)lear ALL Labels".
  s.host.Later().Click(25, 24, host::kLeftButton, 2);
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(22, 24, 38), "Delte ALL Labels, ARE YOU SURE (y/N)? ");
}

TEST(MouseDriver, ShowAndHideOnlyWithAMouse) {
  for (bool mouse : {false, true}) {
    Session s(mouse);
    s.Prepared();
    pronset::ShowMouse(s.program);
    pronset::HideMouse(s.program);
    pronset::ResetMouse(s.program);
    // Functions 1, 2 and 0 of the mouse interrupt show, hide and reset; without a mouse none of
    // them may be called.
    EXPECT_EQ(s.host.MouseCalls(1), mouse ? 1 : 0);
    EXPECT_EQ(s.host.MouseCalls(2), mouse ? 1 : 0);
    EXPECT_EQ(s.host.MouseCalls(0), mouse ? 1 : 0);
  }
}

}  // namespace
