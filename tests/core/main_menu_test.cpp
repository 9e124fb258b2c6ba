/*
 * Tests the main menu through scripted sessions: what it shows, which keys and clicks it acts on,
 * and what several of its commands leave on screen. ToMainMenu brings a session to the menu,
 * further input is queued on the host, and Run plays it. Where a key may leave no trace on screen,
 * sessions are compared by the tones they made.
 */
#include "core/main_menu.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace {

using testing_support::Session;

// Counts the tones of 100 Hz; a menu shown again adds one.
int LowClicks(const Session& s) {
  int n = 0;
  for (const auto& t : s.host.Tones()) n += t.hz == 100 ? 1 : 0;
  return n;
}

TEST(MainMenu, ShowsItsTitleAndMenuLine) {
  Session s;
  s.ToMainMenu();
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
  EXPECT_EQ(s.host.AttrAt(36, 23), 0x74);
  // The menu line is 71 characters long, and the two blanks bring it to 73.
  EXPECT_EQ(s.Text(3, 24, 73), std::string(pronset::kMainMenuLine) + "  ");
  EXPECT_EQ(s.host.AttrAt(4, 24), 0x70) << "black on light grey";
  EXPECT_EQ(s.host.Console().CursorRow(), 25);
}

TEST(MainMenu, UShowsTheMenuAgainAndOtherKeysDoNothing) {
  Session base;
  base.ToMainMenu();
  base.Run();
  Session withU;
  withU.ToMainMenu();
  withU.host.Press("u");
  withU.Run();
  Session withOthers;
  withOthers.ToMainMenu();
  withOthers.host.Press("xZ1!");
  withOthers.host.Extended(72);  // Up: its scan code is the letter H
  withOthers.Run();
  EXPECT_EQ(LowClicks(withU), LowClicks(base) + 1);
  EXPECT_EQ(LowClicks(withOthers), LowClicks(base));
  // Equal totals show that the ignored keys made no sound of any pitch.
  EXPECT_EQ(withOthers.host.Tones().size(), base.host.Tones().size());
  EXPECT_TRUE(withOthers.host.ScriptUsedUp());
}

TEST(MainMenu, DiscardsKeysTypedWhileACommandRan) {
  Session s;
  s.ToMainMenu();
  s.host.Keys("\x1bY");  // typed ahead during the entry: flushed, no exit
  // Had the keys survived, Esc and Y would have ended the run with a code.
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
}

TEST(MainMenu, CleanRedrawsTheDesktop) {
  Session s;
  s.ToMainMenu();
  s.host.Press("c");
  EXPECT_EQ(s.Run(), std::nullopt);
  // The clean-up starts from a cleared screen: the menu line is drawn anew
  // after it, and the panels stand where they belong.
  EXPECT_EQ(s.Text(13, 19, 12), "The  Pronset");
  EXPECT_EQ(s.Text(3, 12, 20), " FONT   : Draft Mode");
  EXPECT_EQ(s.host.AttrAt(36, 10), 0x00) << "label shadow";
  EXPECT_EQ(s.host.AttrAt(76, 22), 0x00) << "list shadow";
  EXPECT_EQ(s.Text(3, 24, 9), " ESC=Quit");
}

TEST(MainMenu, TurnPageListsTheLabelsFromTheFirstPage) {
  Session s;
  // The names run from L10 to L44; the first page takes 30 of them, so the second opens with L40.
  for (int i = 0; i < 35; ++i) s.host.PutFile("L" + std::to_string(10 + i) + ".LAB", "x\r\n");
  s.host.Esc();  // stops the start-up listing at its pause
  s.ToMainMenu();
  // The blank answers the pause after page 1, so the listing goes on to page 2.
  s.host.Press("t").Keys(" ");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(42, 4, 8), "L40.LAB ") << "the second page, reached through the pause";
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 2 of 2");
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
}

TEST(MainMenu, FilingOpensTheFilingMenu) {
  Session s;
  s.ToMainMenu();
  s.host.Press("F");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(32, 23, 15), "  F I L I N G  ");
  EXPECT_EQ(s.Text(5, 24, 8), "ESC=Main");
}

TEST(MainMenu, CleanListsTheLabelsAgain) {
  Session s;
  s.host.PutFile("SMITH.LAB", "x\r\n");
  s.ToMainMenu();
  s.host.Press("c");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(42, 4, 9), "SMITH.LAB");
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 1 of 1");
}

TEST(MainMenu, AClickOnTheMenuLineRunsItsCommand) {
  Session s(true);
  s.ToMainMenu();
  // Column 6 falls on "ESC=Quit", which stands in columns 4 to 11 of row 24.
  s.host.Later().Click(6, 24);
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(34, 23, 9), "  E X I T");
  EXPECT_EQ(s.Text(30, 24, 20), "CONFIRM EXIT (y/N)? ");
}

}  // namespace
