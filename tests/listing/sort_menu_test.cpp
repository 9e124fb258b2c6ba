/*
 * Drives the sort menu with scripted keys and checks the screen, the name prefix the program holds
 * and the LABEL.DAT list that a scan writes. A session owns both the scripted host and the
 * program, so the keys and files have to be in place before the call that reads them. The outcome
 * tells whether the script ran out inside the menu or the menu left for the main menu. The later
 * tests run the whole program instead of calling the menu, to follow the prefix from screen to
 * screen.
 */
#include "filing/sort_menu.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

struct Sort : Session {
  explicit Sort(bool mouse = false) : Session(mouse) {
    Prepared();
    for (const char* name : {"SMALL.LAB", "SMITH.LAB", "JONES.LAB"}) host.PutFile(name, "x\r\n");
  }
  Outcome Run(const std::string& keys) {
    host.Keys(keys);
    return Call([&] { pronset::SortMenu(program); });
  }
  std::string Listed(int row) const { return Text(42, row, 9); }
};

TEST(SortMenu, ShowsItsTitleAndMenuLine) {
  Sort s;
  EXPECT_EQ(s.Run(""), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.Text(34, 23, 9), "  S O R T");
  EXPECT_EQ(s.Text(3, 24, 62), pronset::kSortMenuLine);
}

TEST(SortMenu, LabelSortListsTheNamesWithThePrefix) {
  Sort s;
  EXPECT_EQ(s.Run("lsm\r"), Outcome::ScriptUsedUp);
  // The prefix is held as typed, in lower case, and still matches the upper-case file names.
  EXPECT_EQ(s.program.LabelDirectory.NamePrefix, "sm");
  EXPECT_EQ(s.Listed(4), "SMALL.LAB");
  EXPECT_EQ(s.Listed(5), "SMITH.LAB");
  EXPECT_EQ(s.Listed(6), std::string(9, ' '));
  // The count on the first line includes the empty entry below it: two matching names give 3.
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "3\r\n\r\nSMALL.LAB\r\nSMITH.LAB\r\n");
  EXPECT_EQ(s.Text(3, 24, 62), pronset::kSortMenuLine) << "the menu comes back";
}

TEST(SortMenu, ThePromptReadsTwelveCharactersInPlainColours) {
  Sort s;
  EXPECT_EQ(s.Run("l"), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.Text(3, 24, 57), "             Enter As Many Chars As Possible (CR=Exit) : ");
  EXPECT_EQ(s.host.AttrAt(20, 24), 0x70);
  Sort longPrefix;
  EXPECT_EQ(longPrefix.Run("labcdefghijklmnop\r"), Outcome::ScriptUsedUp);
  EXPECT_EQ(longPrefix.program.LabelDirectory.NamePrefix, "abcdefghijkl");
  EXPECT_EQ(longPrefix.host.FileBytes("LABEL.DAT"), "1\r\n\r\n") << "the cut pattern matches no label";
}

TEST(SortMenu, AnEmptyPrefixChangesNothing) {
  // A lone blank counts as an empty reply too. The prefix set beforehand would show if either
  // reply cleared it.
  for (const std::string reply : {"\r", " \r"}) {
    Sort s;
    s.program.LabelDirectory.NamePrefix = "j";
    EXPECT_EQ(s.Run("l" + reply), Outcome::ScriptUsedUp);
    EXPECT_EQ(s.program.LabelDirectory.NamePrefix, "j");
    EXPECT_FALSE(s.host.FileBytes("LABEL.DAT").has_value()) << "no scan";
  }
}

TEST(SortMenu, StandardSortListsEverythingAgain) {
  Sort s;
  s.program.LabelDirectory.NamePrefix = "sm";
  EXPECT_EQ(s.Run("s"), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.program.LabelDirectory.NamePrefix, "");
  EXPECT_EQ(s.Listed(4), "JONES.LAB");
  EXPECT_EQ(s.Listed(6), "SMITH.LAB");
}

TEST(SortMenu, EnterStaysEscLeaves) {
  Sort s;
  // Enter and a letter without a meaning here leave the menu up; Esc ends it.
  EXPECT_EQ(s.Run("\rx\x1b"), Outcome::WentToMainMenu);
  EXPECT_FALSE(s.host.FileBytes("LABEL.DAT").has_value());
  Sort clicked(true);
  clicked.host.Later().Click(10, 10, host::kRightButton);
  EXPECT_EQ(clicked.Call([&] { pronset::SortMenu(clicked.program); }), Outcome::WentToMainMenu);
}

// Label sort "sm", then a new label saved as BROWN through the filing menu.
void SortThenSaveBrown(Session& t) {
  for (const char* name : {"SMALL.LAB", "SMITH.LAB", "JONES.LAB"}) t.host.PutFile(name, "x\r\n");
  t.ToMainMenu();
  t.host.Press("s").Keys("lsm\r").Esc();
  t.host.Press("f").Keys("n").Keys("Brown\r\r\r\r\r");
  t.host.Press("f").Keys("s").Keys("n").Line("BROWN").Enter();
}

TEST(SortMenu, ThePrefixHoldsForLaterScans) {
  Session t;
  SortThenSaveBrown(t);
  EXPECT_EQ(t.Run(), std::nullopt);
  EXPECT_TRUE(t.host.FileBytes("BROWN.LAB").has_value());
  EXPECT_EQ(t.host.FileBytes("LABEL.DAT"), "3\r\n\r\nSMALL.LAB\r\nSMITH.LAB\r\n") << "BROWN.LAB is not listed";
  EXPECT_EQ(t.program.LabelDirectory.NamePrefix, "sm");

  Session all;
  SortThenSaveBrown(all);
  // Without a prefix the four names and the empty entry make 5.
  all.host.Esc().Press("s").Keys("s");
  EXPECT_EQ(all.Run(), std::nullopt);
  EXPECT_EQ(all.host.FileBytes("LABEL.DAT"), "5\r\n\r\nBROWN.LAB\r\nJONES.LAB\r\nSMALL.LAB\r\nSMITH.LAB\r\n");
}

TEST(SortMenu, TheRetrievalScreensSLeadsHere) {
  Session s;
  s.host.Line("nobody").Keys("s");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(34, 23, 9), "  S O R T");
}

}  // namespace
