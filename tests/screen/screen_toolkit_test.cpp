/*
 * Calls the drawing and key-reading helpers directly on a scripted session, then reads back the
 * cells, colours, cursor, clock and tones they leave. Tests that need a session build a fresh one
 * and call Prepared first, so no window or colour carries over. Cells are addressed from 1, column
 * before row, and an attribute such as 0x1F holds the background in its high digit and the
 * foreground in its low one.
 */
#include <gtest/gtest.h>

#include "screen/banner.h"
#include "screen/colours.h"
#include "screen/message_line.h"
#include "screen/windows.h"
#include "support/session.h"

namespace {

using testing_support::Session;
const std::string kHalf(1, static_cast<char>(220));

std::string Halves(int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(220)); }

TEST(Banner, WithAMouseShowsTheMouseMark) {
  Session s(true);
  s.Prepared();
  pronset::ActivateWindow(s.program, s.program.Windows.FullScreen);
  pronset::DrawBanner(s.program);
  // The row adds up to 80 cells: 1 + 4 + 3 + 25 puts P at column 34, the title takes 13, and 24 +
  // 5 + 4 + 1 follow. Without a mouse, 32 half blocks fill the same space, so P does not move.
  EXPECT_EQ(s.host.Row(1), " " + Halves(4) + " M " + Halves(25) + "P" + kHalf + "R" + kHalf + "O" + kHalf + "N" +
                               kHalf + "S" + kHalf + "E" + kHalf + "T" + Halves(24) + "v4.85" + Halves(4) + " ");
  EXPECT_EQ(s.host.Row(25), " " + Halves(78) + " ");
  EXPECT_EQ(s.host.AttrAt(1, 1), 0x1F);
  EXPECT_EQ(s.host.AttrAt(40, 12), 0x1F) << "the whole desktop is blue";
  EXPECT_EQ(s.host.AttrAt(80, 25), 0x1F);
  EXPECT_EQ(s.host.Row(24), std::string(80, ' ')) << "nothing scrolled";
}

TEST(Banner, WithoutAMouseRowOneStartsWithHalfBlocks) {
  Session s(false);
  s.Prepared();
  pronset::ActivateWindow(s.program, s.program.Windows.FullScreen);
  pronset::DrawBanner(s.program);
  EXPECT_EQ(s.Text(1, 1, 34), " " + Halves(32) + "P");
  EXPECT_EQ(s.host.Tones().size(), 1u);
  EXPECT_EQ(s.host.Tones()[0].hz, 100);
}

TEST(ScreenTitle, StartsAtItsColumnInRed) {
  struct Case {
    std::string title;
    int column;
  } cases[] = {{"  M A I N", 34}, {"  E X I T", 34},   {"  H E L P", 34},     {"  I N F O", 34},
               {"  S O R T", 34}, {"  P R I N T", 33}, {"  F I L I N G", 32}, {"R E D E F I N E", 32}};
  for (const Case& k : cases) {
    Session s;
    s.Prepared();
    // A value unlike the expected 15, so the check below proves that drawing the title sets X.
    s.program.MouseState.X = 300;
    pronset::ShowScreenTitle(s.program, k.title);
    EXPECT_EQ(s.Text(k.column, 23, static_cast<int>(k.title.size())), k.title);
    // The box spans columns 32 to 46, and blanks must fill what the title leaves. For "  M A I N",
    // 9 long at column 34, that is 2 before and 13 - 9 = 4 after.
    EXPECT_EQ(s.Text(32, 23, 15), std::string(static_cast<std::size_t>(k.column - 32), ' ') + k.title +
                                      std::string(static_cast<std::size_t>(46 - k.column + 1) - k.title.size(), ' '));
    EXPECT_EQ(s.host.AttrAt(k.column, 23), 0x74) << k.title;
    EXPECT_EQ(s.host.AttrAt(31, 23), 0x07) << "outside the box";
    EXPECT_EQ(s.host.Console().Attr() & 0x0F, 0) << "foreground back to black";
    EXPECT_EQ(s.program.MouseState.X, 15);
    EXPECT_EQ(s.program.MouseState.Y, 143);
  }
}

TEST(Windows, ActivateRefusesABadRectangle) {
  Session s;
  s.Prepared();
  pronset::ActivateWindow(s.program, s.program.Windows.LabelWindow);
  pronset::ScreenWindow bad;
  pronset::DefineWindow(bad, 10, 5, 9, 6, 2);
  pronset::ScreenWindow offScreen;
  pronset::DefineWindow(offScreen, 70, 20, 81, 25, 2);
  pronset::ActivateWindow(s.program, bad);
  pronset::ActivateWindow(s.program, offScreen);
  // Cell 1,1 of the label window is screen cell 3,3. Had a refused window become current, the x
  // would land at 10,5 or 70,20.
  pronset::WriteAt(s.program, "x", pronset::Colour::BlueOnGrey, 1, 1);
  EXPECT_EQ(s.Text(3, 3, 1), "x") << "the label window stays current";
}

TEST(MessageLine, MenuLineWithALineEndLeavesTheCursorOnRow25) {
  Session s;
  s.Prepared();
  pronset::ClearMessageLine(s.program);
  s.host.Console().WriteLine(" ESC=Quit  C)lean");
  EXPECT_EQ(s.host.Console().CursorColumn(), 3);
  EXPECT_EQ(s.host.Console().CursorRow(), 25);
  EXPECT_EQ(s.Text(3, 24, 17), " ESC=Quit  C)lean");
  EXPECT_EQ(s.host.AttrAt(3, 24), 0x70);
}

TEST(MessageLine, StopHintAfterAPause) {
  Session s;
  s.Prepared();
  pronset::ShowStopHint(s.program);
  EXPECT_EQ(s.host.NowMs(), 1000);
  EXPECT_EQ(s.Text(24, 24, 31), "------- ANY KEY TO STOP -------");
  EXPECT_EQ(s.host.AttrAt(24, 24), 0x71);
}

TEST(ReadAnswerKey, IgnoresOtherKeysAndExtendedKeys) {
  Session s;
  s.Prepared();
  s.host.Keys("xq");
  s.host.Extended(78);  // its scan code is the letter N
  s.host.Keys("n");
  pronset::ReadAnswerKey(s.program);
  EXPECT_EQ(s.program.CommandKey, 'n');
  // Had the scan code 78 been taken for an N, the wait would have ended there and left the n
  // unread.
  EXPECT_TRUE(s.host.ScriptUsedUp());
}

TEST(RepeatChar, CountsAreKeptInRange) {
  // A negative count must be caught before it becomes an unsigned length; 200 is cut to 80, one
  // screen row.
  EXPECT_EQ(pronset::RepeatChar('x', -1), "");
  EXPECT_EQ(pronset::RepeatChar('x', 0), "");
  EXPECT_EQ(pronset::RepeatChar('x', 3), "xxx");
  EXPECT_EQ(pronset::RepeatChar('x', 200).size(), 80u);
}

}  // namespace
