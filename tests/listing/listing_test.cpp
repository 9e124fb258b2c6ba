/*
 * Lists label directories of chosen sizes in the list window and then picks entries from them by
 * number. Entry 1 is empty and names start at entry 2, while a page holds 30 names in two columns,
 * so page boundaries and entry numbers are off by one from the name count. A listing longer than a
 * page pauses until a key or click, and picks are tested both on a paused and on a finished
 * listing. Picking loads a label, names one to erase or sets one end of a range.
 */
#include "listing/listing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "filing/picks.h"
#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

// The entry number is part of the name, so a name read from the screen tells which entry stands
// there.
std::string Name(int entry) { return "N" + std::to_string(entry) + ".LAB"; }

// A program whose "LABEL.DAT" lists `names` label names N2.LAB, N3.LAB, ...
// (named after their entry numbers).
struct Listing : Session {
  explicit Listing(int names, bool mouse = false) : Session(mouse) {
    Prepared();
    // The count in the first line includes the empty entry written after it: for 30 names it is
    // 31, followed by N2.LAB to N31.LAB.
    std::string file = std::to_string(names + 1) + "\r\n\r\n";
    for (int entry = 2; entry <= names + 1; ++entry) file += Name(entry) + "\r\n";
    host.PutFile("LABEL.DAT", file);
  }
  Outcome List() {
    return Call([&] { pronset::ShowListing(program); });
  }
  // The list window's text at a window column and row.
  std::string At(int column, int row, int length) const { return Text(column + 39, row + 2, length); }
};

TEST(ShowListing, NoLabelFileShowsAnEmptyPageOfNone) {
  Listing s(0);
  EXPECT_EQ(s.List(), Outcome::Returned);
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(s.At(1, row, 36), std::string(36, ' ')) << "row " << row;
  // With no names the page count is 0, yet page 1 is still drawn.
  EXPECT_EQ(s.At(12, 19, 11), "PAGE 1 of 0");
  EXPECT_EQ(s.host.Frames().size(), 0u) << "no pause";
  EXPECT_TRUE(s.program.ListComplete);
}

TEST(ShowListing, ThirtyNamesFillOnePage) {
  Listing s(30);
  EXPECT_EQ(s.List(), Outcome::Returned);
  EXPECT_EQ(s.At(3, 1, 12), std::string(12, ' ')) << "the empty first entry";
  // Entries 2 to 16 stand in the left column on the row of their own number, and entries 17 to 31
  // in the right column 15 rows higher than their number, so N31.LAB is on row 16.
  EXPECT_EQ(s.At(3, 2, 6), "N2.LAB");
  EXPECT_EQ(s.At(3, 16, 7), "N16.LAB");
  EXPECT_EQ(s.At(18, 2, 7), "N17.LAB");
  EXPECT_EQ(s.At(18, 16, 7), "N31.LAB");
  EXPECT_EQ(s.At(12, 19, 11), "PAGE 1 of 1");
  EXPECT_EQ(s.host.Frames().size(), 0u);
  EXPECT_EQ(s.host.AttrAt(42, 4), 0x70) << "black on light grey";
  EXPECT_EQ(s.program.ListPageCount, 1);
}

// Pages are the names divided by 30, rounded up: 31 names need 2 pages, 80 need 3 and 91 need 4.
TEST(ShowListing, ThirtyOneNamesPauseAfterTheFirstPage) {
  Listing s(31);
  EXPECT_EQ(s.List(), Outcome::ScriptUsedUp) << "it waits at the pause";
  EXPECT_EQ(s.At(3, 18, 31), " -- PAUSED: ANY KEY TO GO ON --");
  EXPECT_EQ(s.At(12, 19, 11), "PAGE 1 of 2");
  EXPECT_EQ(s.At(18, 16, 7), "N31.LAB");
  // The flag stays false at a pause, which is how a waiting listing differs from a finished one.
  EXPECT_FALSE(s.program.ListComplete);

  Listing t(31);
  t.host.Keys(" ");
  EXPECT_EQ(t.List(), Outcome::Returned);
  EXPECT_EQ(t.At(3, 2, 7), "N32.LAB") << "the 31st name on a cleared window";
  EXPECT_EQ(t.At(18, 16, 7), "       ");
  EXPECT_EQ(t.At(3, 18, 31), std::string(31, ' '));
  EXPECT_EQ(t.At(12, 19, 11), "PAGE 2 of 2");
  EXPECT_TRUE(t.program.ListComplete);
}

TEST(ShowListing, NinetyOneNamesTakeFourPages) {
  Listing s(91);
  // Three keys carry the listing over three pauses, and any key will do. Page 4 then holds one
  // name, entry 92, since 3 pages take entries 2 to 91.
  s.host.Keys("abc");
  EXPECT_EQ(s.List(), Outcome::Returned);
  EXPECT_TRUE(s.host.ScriptUsedUp()) << "three pauses";
  EXPECT_EQ(s.At(3, 2, 7), "N92.LAB");
  EXPECT_EQ(s.At(3, 3, 7), "       ");
  EXPECT_EQ(s.At(12, 19, 11), "PAGE 4 of 4");
  EXPECT_EQ(s.program.ListPage, 4);
}

TEST(ShowListing, ThePagesAfterTheFirstHoldThirtyNames) {
  Listing s(91);
  s.host.Keys("a");
  EXPECT_EQ(s.List(), Outcome::ScriptUsedUp);
  // Page 2 starts again at row 2, with entry 2 + 30 = 32, and ends with entry 61 in the right
  // column.
  EXPECT_EQ(s.At(3, 2, 7), "N32.LAB");
  EXPECT_EQ(s.At(3, 16, 7), "N46.LAB");
  EXPECT_EQ(s.At(18, 2, 7), "N47.LAB");
  EXPECT_EQ(s.At(18, 16, 7), "N61.LAB");
  EXPECT_EQ(s.At(12, 19, 11), "PAGE 2 of 4");
}

TEST(ShowListing, EscAtAPauseStopsTheListing) {
  Listing s(80);
  s.host.Esc();
  EXPECT_EQ(s.List(), Outcome::Returned);
  EXPECT_EQ(s.At(1, 18, 36), "      -- LISTING STOPPED --" + std::string(9, ' '));
  EXPECT_EQ(s.At(3, 2, 6), "N2.LAB") << "the first page stays";
  EXPECT_EQ(s.At(12, 19, 11), "PAGE 1 of 3");
  EXPECT_TRUE(s.program.ListComplete);
  const auto& tones = s.host.Tones();
  ASSERT_GE(tones.size(), 2u);
  // The last two tones are compared from the end, so earlier sounds do not matter.
  EXPECT_EQ(tones[tones.size() - 2].hz, 100);
  EXPECT_EQ(tones.back().hz, 800) << "a low click for the key, a high one for the stop";
}

TEST(ShowListing, WithAMouseThePausePollsAndARightClickStops) {
  Listing s(40, true);
  s.host.Later().Click(10, 10, host::kRightButton);
  EXPECT_EQ(s.List(), Outcome::Returned);
  std::vector<int> pauses;
  for (const auto& f : s.host.Frames()) pauses.push_back(f.lengthMs);
  // One poll without a click, one with it, then the hot-spot map's 100 ms.
  EXPECT_EQ(pauses, (std::vector<int>{80, 80, 80, 80, 100}));
  EXPECT_EQ(s.At(6, 18, 22), " -- LISTING STOPPED --");
}

TEST(ShowListing, AClickThatPicksNothingTurnsThePage) {
  Listing s(40, true);
  // The click falls outside the list window, so it counts like any key at the pause.
  s.host.Click(20, 24);
  EXPECT_EQ(s.List(), Outcome::Returned);
  EXPECT_EQ(s.At(3, 2, 7), "N32.LAB");
}

// A listing paused at the end of page 2 of a 91-name directory, with label
// files for the picks.
struct Paused : Listing {
  Paused() : Listing(91) {
    for (int entry = 2; entry <= 92; ++entry) host.PutFile(Name(entry), "Label " + std::to_string(entry) + "\r\n");
    host.Keys("a");
    List();
  }
};

TEST(PickLoad, LoadsTheEntryAndStopsAPausedListing) {
  Paused s;
  EXPECT_EQ(s.Call([&] { pronset::PickLoad(s.program, 48); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "N48.LAB");
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "Label 48");
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.Text(4, 4, 8), "Label 48");
  EXPECT_EQ(s.Text(3, 16, 18), " FILE   : N48.LAB ");
  EXPECT_EQ(s.At(1, 18, 36), "     --  LISTING STOPPED -- " + std::string(8, ' '));
  // A pick marks a paused listing as stopped but does not count it as complete.
  EXPECT_FALSE(s.program.ListComplete);
}

TEST(PickLoad, AnEntryBeyondTheListPicksNothing) {
  Paused s;
  // Entry 92 is the last one. The pick returns to its caller and the pause line stays, so the
  // listing can go on.
  EXPECT_EQ(s.Call([&] { pronset::PickLoad(s.program, 93); }), Outcome::Returned);
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.At(3, 18, 31), " -- PAUSED: ANY KEY TO GO ON --");
}

TEST(PickLoad, AsksToSaveAChangedLabelAndLoadsThePickedName) {
  Listing s(3);
  for (int entry = 2; entry <= 4; ++entry) s.host.PutFile(Name(entry), "Label " + std::to_string(entry) + "\r\n");
  s.List();
  auto& label = s.program.CurrentLabel;
  label.Present = true;
  label.Changed = true;
  label.FileName = "N4.LAB";
  label.Lines[1] = "edited";
  // Yes, then save under a new name that sorts first: the rescan moves
  // every entry one place down, and the pick still loads N3.LAB.
  s.host.Enter().Keys("n").Line("A").Enter();
  // After the save, A.LAB is entry 2, N2.LAB entry 3 and N3.LAB entry 4. Looking up entry 3 only
  // then would load the wrong label, so the name has to be taken before the question.
  EXPECT_EQ(s.Call([&] { pronset::PickLoad(s.program, 3); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.FileBytes("A.LAB"), "edited\r\n \r\n \r\n \r\n \r\n");
  EXPECT_EQ(s.program.LabelDirectory.Names[3], "N2.LAB");
  EXPECT_EQ(label.FileName, "N3.LAB");
  EXPECT_EQ(label.Lines[1], "Label 3");
}

TEST(PickLoad, ASubdirectoryIsNotLoaded) {
  Listing s(1);
  // The directory carries a listed label name, so the pick finds an entry in the list but no file
  // to load.
  std::filesystem::create_directory(s.host.Dir() + "/N2.LAB");
  s.List();
  s.program.CurrentLabel.Present = true;
  s.program.CurrentLabel.FileName = "KEPT.LAB";
  s.host.PutFile("KEPT.LAB", "kept\r\n");
  s.program.CurrentLabel.Lines[1] = "kept";
  // The script is empty, so a question about saving would end in ScriptUsedUp. The unchanged
  // label, whose file exists, passes without one.
  EXPECT_EQ(s.Call([&] { pronset::PickLoad(s.program, 2); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("NO LOAD: Label Not Found !", 27, 24), 1700);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "KEPT.LAB");
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "kept");
}

TEST(PickErase, TakesTheNameAndMarksItPicked) {
  Paused s;
  pronset::PickErase(s.program, 61);
  EXPECT_EQ(s.program.Dialogue.EraseName, "N61.LAB");
  EXPECT_TRUE(s.program.Dialogue.PickedFromList);
  EXPECT_EQ(s.At(6, 18, 23), "--  LISTING STOPPED -- ");

  Listing t(2);
  t.List();
  // With two names the last entry is 3, so entry 4 must leave both the name and the flag
  // untouched.
  pronset::PickErase(t.program, 4);
  EXPECT_EQ(t.program.Dialogue.EraseName, "");
  EXPECT_FALSE(t.program.Dialogue.PickedFromList);
  pronset::PickErase(t.program, 3);
  EXPECT_EQ(t.program.Dialogue.EraseName, "N3.LAB");
  EXPECT_EQ(t.At(6, 18, 23), std::string(23, ' ')) << "a finished listing is not marked";
}

TEST(PickRange, SetsTheBoundItIsGiven) {
  Listing s(5);
  s.List();
  pronset::PickRange(s.program, 3, pronset::RangeBound::First);
  pronset::PickRange(s.program, 5, pronset::RangeBound::Last);
  EXPECT_EQ(s.program.Dialogue.RangeFirst, "N3.LAB");
  EXPECT_EQ(s.program.Dialogue.RangeLast, "N5.LAB");
  EXPECT_TRUE(s.program.Dialogue.PickedFromList);
  // The flag is cleared so that the next check can tell whether the pick beyond the list sets it
  // again. Five names end at entry 6, so 7 is the first number past them.
  s.program.Dialogue.PickedFromList = false;
  pronset::PickRange(s.program, 7, pronset::RangeBound::Last);
  EXPECT_EQ(s.program.Dialogue.RangeLast, "N5.LAB");
  EXPECT_FALSE(s.program.Dialogue.PickedFromList);
}

}  // namespace
