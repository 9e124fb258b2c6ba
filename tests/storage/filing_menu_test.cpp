/*
 * Drives the filing menu with scripted keys and clicks, and checks the files, the screen and the
 * program's state afterwards. A test builds a Filing, which prepares a program and writes label
 * files, then queues its input on the host, and only then calls Run, which plays that input
 * through the menu. The outcome tells how the call ended: WentToMainMenu when the menu was left,
 * ScriptUsedUp when the program still wanted input after the script ran out. Message times are
 * compared exactly in many places, so a message shown twice or cut short fails as well.
 */
#include "filing/filing_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

constexpr const char* kForbidden = "DOS Will Not Allow . : \\ \" < > , + = / ; or ? In The File Name !";
// The leading spaces belong to the text, because the prompt is looked up from column 3 of row 24.
constexpr const char* kErasePrompt = "                       File To Erase (Without Suffix): ";

// The filing menu called on a prepared program, with label files.
struct Filing : Session {
  explicit Filing(std::vector<std::string> labels = {}, bool mouse = false) : Session(mouse) {
    Prepared();
    for (const std::string& name : labels) host.PutFile(name, name + "\r\n");
  }
  Outcome Run() {
    return Call([&] { pronset::FilingMenu(program); });
  }
  // This changes only the record in memory. No file is written and Changed is not touched, so a
  // test that needs the label on disk puts the file there itself.
  void Show(const std::string& fileName) {
    program.CurrentLabel.FileName = fileName;
    program.CurrentLabel.Present = true;
    program.CurrentLabel.Lines[1] = "On display";
  }
  bool Has(const std::string& name) const { return host.FileBytes(name).has_value(); }
};

// The keys x and z come first and must have no effect; the menu is left only by the Esc or Enter
// after them.
TEST(FilingMenu, ShowsItsTitleAndMenuLineAndLeavesOnEscOrEnter) {
  for (const std::string key : {"\x1b", "\r"}) {
    Filing s;
    s.host.Keys("xz" + key);
    EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
    EXPECT_EQ(s.Text(32, 23, 15), "  F I L I N G  ");
    EXPECT_EQ(s.Text(3, 24, 71), pronset::kFilingMenuLine);
    EXPECT_EQ(s.host.AttrAt(4, 24), 0x70);
  }
}

// The stop hint stays up for 400 ms for each of three files and for the 2900 ms of the count, 4100
// ms in all. The list written afterwards still holds the blank entry, so its count line is 1, not
// 0, and the page line shows 0 pages.
TEST(ClearAll, DeletesEveryLabelFileOneByOne) {
  Filing s({"A.LAB", "B.LAB", "C.LAB", "KEEP.TXT"}, true);
  s.host.Keys("cy");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.AttrWhenShown("Delte ALL Labels, ARE YOU SURE (y/N)? ", 22, 24), 0x74);
  EXPECT_FALSE(s.Has("A.LAB") || s.Has("B.LAB") || s.Has("C.LAB"));
  EXPECT_TRUE(s.Has("KEEP.TXT"));
  EXPECT_EQ(s.ShownMs("------- ANY KEY TO STOP -------", 24, 24), 3 * 400 + 2900);
  // Each replaces the one before on row 10; the last stays with the count.
  EXPECT_EQ(s.ShownMs("DELETING LABEL:  A.LAB", 41, 12), 400);
  EXPECT_EQ(s.ShownMs("DELETING LABEL:  B.LAB", 41, 12), 400);
  EXPECT_EQ(s.ShownMs("DELETING LABEL:  C.LAB", 41, 12), 400 + 2900);
  EXPECT_EQ(s.ShownMs("        3  Label(s) Deleted", 40, 15), 2900);
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "1\r\n\r\n");
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 1 of 0");
}

// With nothing to delete the count appears on row 6 instead of row 15, and no hint offers to stop
// a run that has no files.
TEST(ClearAll, WithNoLabelFilesShowsNoStopHint) {
  Filing s;
  s.host.Keys("cy");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("------- ANY KEY TO STOP -------", 24, 24), 0);
  EXPECT_EQ(s.ShownMs("        0  Label(s) Deleted", 40, 6), 2900);
}

// Five files less the three deleted leave two, and the table counts the blank entry as well, which
// gives 3. The test counts the files instead of naming them, so it does not depend on the order in
// which they are deleted.
TEST(ClearAll, AKeyStopsTheRunAfterTheFileBeingDeleted) {
  Filing s({"A.LAB", "B.LAB", "C.LAB", "D.LAB", "E.LAB"});
  // The key arrives during the second file: it is looked at after that file.
  s.host.Keys("cy").Later().Keys("q");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  int left = 0;
  for (const char* name : {"A.LAB", "B.LAB", "C.LAB", "D.LAB", "E.LAB"}) left += s.Has(name) ? 1 : 0;
  EXPECT_EQ(left, 2);
  EXPECT_EQ(s.ShownMs("        3  Label(s) Deleted", 40, 15), 2900);
  EXPECT_EQ(s.program.LabelDirectory.Count, 3) << "the files not reached are listed";
}

// B.LAB matches the label suffix but is a directory. It must survive and must not be counted, so
// the total is 2.
TEST(ClearAll, PassesOverASubdirectory) {
  Filing s({"A.LAB", "C.LAB"});
  std::filesystem::create_directory(s.host.Dir() + "/B.LAB");
  s.host.Keys("cy");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_FALSE(s.Has("A.LAB") || s.Has("C.LAB"));
  EXPECT_TRUE(std::filesystem::is_directory(s.host.Dir() + "/B.LAB"));
  EXPECT_EQ(s.ShownMs("        2  Label(s) Deleted", 40, 15), 2900);
}

// A failed delete must neither end the run nor add to the count: B.LAB still goes and the total is
// 1.
TEST(ClearAll, AFileThatCannotBeDeletedIsReported) {
  Filing s({"A.LAB", "B.LAB"});
  s.host.Files().FailDeletesOf("A.LAB");
  s.host.Keys("cy");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_TRUE(s.Has("A.LAB"));
  EXPECT_FALSE(s.Has("B.LAB"));
  const int shown = s.FirstFrameShowing("NO DELETE: Label Could Not Be Removed !", 20, 24);
  // Stops the test before a negative frame number is turned into a huge index on the next line.
  ASSERT_GE(shown, 0);
  EXPECT_EQ(s.host.Frames()[static_cast<std::size_t>(shown)].lengthMs, 2600);
  // In a text attribute the high digit is the background and the low digit the letters, so 0x74 is
  // red on light grey, and 0x71 is blue on the same ground.
  EXPECT_EQ(s.AttrWhenShown("NO DELETE: Label Could Not Be Removed !", 20, 24), 0x74);
  EXPECT_EQ(s.ShownMs("        1  Label(s) Deleted", 40, 15), 2900);
}

// Only y takes the label off the display and sets its name to NONE. Enter counts as no, so a label
// can stay on display after the run that clears the files.
TEST(ClearAll, AsksAboutTheLabelOnDisplay) {
  struct Case {
    std::string answer;
    bool removed;
  };
  for (const Case& k : {Case{"y", true}, Case{"\r", false}, Case{"n", false}}) {
    Filing s({"A.LAB"}, true);
    s.Show("A.LAB");
    s.host.Keys("cy" + k.answer);
    EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
    EXPECT_EQ(s.AttrWhenShown("Delete Current Loaded On Display (y/N) ", 20, 24), 0x71);
    EXPECT_EQ(s.program.CurrentLabel.Present, !k.removed) << k.answer;
    EXPECT_EQ(s.program.CurrentLabel.FileName, k.removed ? "NONE" : "A.LAB") << k.answer;
  }
}

// Enter takes the default, no. ScriptUsedUp shows that the filing menu was waiting for another
// command and had not been left.
TEST(ClearAll, RefusedShowsTheMenuAgain) {
  Filing s({"A.LAB"});
  s.host.Keys("c\r");
  EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.Has("A.LAB"));
  EXPECT_EQ(s.Text(3, 24, 71), pronset::kFilingMenuLine);
}

struct DeleteCase {
  const char* name;
  std::string typed;  // at the prompt, after d
  // Each message stays for 1800 ms, so the test multiplies this count by 1800 to get the expected
  // time.
  int forbiddenMessages;
  int notFoundMessages;
  bool asked;  // the question was asked
  // The test collects the survivors with SMITH.LAB before JONES.LAB and compares whole vectors, so
  // names must be given here in that order.
  std::vector<std::string> left;
  friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }
};

class DeleteLabel : public testing::TestWithParam<DeleteCase> {};

// The refusals, the not-found cases and the deletion all lead back to the filing menu, so one
// expected outcome serves the whole table. The directory DIR.LAB is there for the case that types
// dir, and it must survive every case.
TEST_P(DeleteLabel, FollowsTheNameRules) {
  const DeleteCase& k = GetParam();
  Filing s({"SMITH.LAB", "JONES.LAB"}, true);
  std::filesystem::create_directory(s.host.Dir() + "/DIR.LAB");
  s.host.Keys("d").Keys(k.typed);
  EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.ShownMs("Delete ", 19, 24) > 0, k.asked);
  EXPECT_EQ(s.ShownMs(kForbidden, 7, 24), 1800L * k.forbiddenMessages);
  EXPECT_EQ(s.ShownMs("NO DELETE: Label Not Found !", 26, 24), 1600L * k.notFoundMessages);
  std::vector<std::string> left;
  for (const char* name : {"SMITH.LAB", "JONES.LAB"}) {
    if (s.Has(name)) left.push_back(name);
  }
  EXPECT_EQ(left, k.left);
  EXPECT_TRUE(std::filesystem::is_directory(s.host.Dir() + "/DIR.LAB"));
}

// Each forbidden character brings its own message: A.B.C has two stops and shows it for 3600 ms,
// while ../SMITH has two stops and a slash and shows it for 5400 ms. In smith\r\r the second Enter
// answers the question, and it means no.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteLabel,
    testing::Values(DeleteCase{"empty_name_deletes_nothing", "\r", 0, 0, false, {"SMITH.LAB", "JONES.LAB"}},
                    DeleteCase{"one_forbidden_character", "A.B\r", 1, 0, false, {"SMITH.LAB", "JONES.LAB"}},
                    DeleteCase{"two_forbidden_characters", "A.B.C\r", 2, 0, false, {"SMITH.LAB", "JONES.LAB"}},
                    DeleteCase{"a_path", "../SMITH\r", 3, 0, false, {"SMITH.LAB", "JONES.LAB"}},
                    DeleteCase{"not_found", "BROWN\r", 0, 1, false, {"SMITH.LAB", "JONES.LAB"}},
                    DeleteCase{"a_subdirectory_is_not_found", "dir\r", 0, 1, false, {"SMITH.LAB", "JONES.LAB"}},
                    DeleteCase{"enter_keeps_the_file", "smith\r\r", 0, 0, true, {"SMITH.LAB", "JONES.LAB"}},
                    DeleteCase{"yes_deletes_it", "smith\ry", 0, 0, true, {"JONES.LAB"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The first script ends at the question, so the question is still on the screen to be read, with
// the name in the case it was typed. The second confirms it; the new list counts the blank entry
// and JONES.LAB, which makes 2.
TEST(DeleteLabel, AsksWithTheFullNameAndRescans) {
  Filing s({"SMITH.LAB", "JONES.LAB"});
  s.host.Keys("d").Line("smith");
  EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.Text(19, 24, 39), "Delete smith.LAB,  ARE YOU SURE (y/N)? ");
  EXPECT_EQ(s.host.AttrAt(19, 24), 0x70);

  Filing t({"SMITH.LAB", "JONES.LAB"});
  t.host.Keys("d").Line("smith").Keys("y");
  EXPECT_EQ(t.Run(), Outcome::ScriptUsedUp);
  EXPECT_EQ(t.host.FileBytes("LABEL.DAT"), "2\r\n\r\nJONES.LAB\r\n");
  EXPECT_EQ(t.Text(3, 24, 71), pronset::kFilingMenuLine) << "the filing menu again";
}

// The check that the prompt was shown proves that the click met the prompt, so the surviving file
// is not just the result of a command that never started.
TEST(DeleteLabel, ARightClickAtThePromptDeletesNothing) {
  Filing s({"SMITH.LAB"}, true);
  s.host.Keys("d").Later().Click(10, 10, host::kRightButton);
  EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp);
  EXPECT_GT(s.ShownMs(kErasePrompt, 3, 24), 0);
  EXPECT_TRUE(s.Has("SMITH.LAB"));
  EXPECT_EQ(s.Text(3, 24, 71), pronset::kFilingMenuLine);
}

// At the filing menu's questions a left click is yes and a right click no;
// at the delete prompt a click on a listed name picks it.
TEST(FilingMenu, ClicksAnswerItsQuestions) {
  struct Case {
    const char* name;
    std::string keys;  // the command, and a typed name
    bool pickInList;   // a click on SMITH.LAB at the delete prompt
    std::uint16_t answer;
    bool deletes;
  } cases[] = {
      {"clear_all_left", "c", false, host::kLeftButton, true},
      {"clear_all_right", "c", false, host::kRightButton, false},
      {"delete_typed_left", "dsmith\r", false, host::kLeftButton, true},
      {"delete_typed_right", "dsmith\r", false, host::kRightButton, false},
      {"delete_picked_left", "d", true, host::kLeftButton, true},
      {"delete_picked_right", "d", true, host::kRightButton, false},
  };
  for (const Case& c : cases) {
    Filing s({"SMITH.LAB"}, true);
    // No scan has run, so the table is filled by hand: SMITH.LAB as entry 2 of page 1, which is
    // the name on row 4 that the pick clicks.
    pronset::LabelDirectoryRecord& listed = s.program.LabelDirectory;
    listed.Count = 2;
    listed.Names[2] = "SMITH.LAB";
    s.program.ListPage = 1;
    s.program.ListComplete = true;
    s.host.Keys(c.keys);
    if (c.pickInList) s.host.Later().Click(45, 4);
    // This click comes after the typed name or the pick, so that it answers the question and not
    // the prompt. Its place does not matter, only its button.
    s.host.After(700).Click(60, 10, c.answer);
    // A confirmed clear-all is the one path here that ends at the main menu. A refusal or a single
    // delete returns to the filing menu, where the script runs out.
    const bool clearsAll = c.keys == "c" && c.deletes;
    EXPECT_EQ(s.Run(), clearsAll ? Outcome::WentToMainMenu : Outcome::ScriptUsedUp) << c.name;
    EXPECT_EQ(s.Has("SMITH.LAB"), !c.deletes) << c.name;
    if (c.pickInList) {
      EXPECT_GT(s.ShownMs("Delete SMITH.LAB,  ARE YOU SURE (y/N)? ", 19, 24), 0) << c.name;
    }
    if (!clearsAll) {
      EXPECT_EQ(s.Text(3, 24, 71), pronset::kFilingMenuLine) << c.name << ": the menu again";
    }
  }
}

TEST(DeleteLabel, AFileThatCannotBeDeletedIsReported) {
  Filing s({"SMITH.LAB"});
  s.host.Files().FailDeletesOf("SMITH.LAB");
  s.host.Keys("d").Line("smith").Keys("y");
  EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.Has("SMITH.LAB"));
  EXPECT_EQ(s.ShownMs("NO DELETE: Label Could Not Be Removed !", 20, 24), 2600);
}

// Enter refuses and SMITH.LAB stays the current label. With y the name becomes NEW.LAB, and the
// script runs out while the program waits for the text of the label.
TEST(NewLabel, WithALabelOnDisplayAsksFirst) {
  Filing s({}, true);
  s.Show("SMITH.LAB");
  s.host.PutFile("SMITH.LAB", "x\r\n");
  s.host.Keys("n\r");
  EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.AttrWhenShown("New Label, CONFIRM (y/N)? ", 27, 24), 0x74);
  EXPECT_EQ(s.Text(3, 24, 71), pronset::kFilingMenuLine) << "Enter refuses";
  EXPECT_EQ(s.program.CurrentLabel.FileName, "SMITH.LAB");

  Filing t;
  t.Show("SMITH.LAB");
  t.host.PutFile("SMITH.LAB", "x\r\n");
  t.host.Keys("ny");
  EXPECT_EQ(t.Run(), Outcome::ScriptUsedUp);
  EXPECT_EQ(t.program.CurrentLabel.FileName, "NEW.LAB");
  EXPECT_EQ(t.Text(30, 24, 19), "Enter Text In Label");
}

// The script holds nothing but the command, so a confirm question would stop it before the text
// entry is reached.
TEST(NewLabel, WithoutALabelStartsAtOnce) {
  Filing s;
  s.host.Keys("n");
  EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "NEW.LAB");
  EXPECT_EQ(s.Text(30, 24, 19), "Enter Text In Label");
}

TEST(Save, WithoutALabelSaysSo) {
  Filing s;
  s.host.Keys("s");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("NO SAVE: No Label To Save !", 26, 24), 1900);
  EXPECT_EQ(s.AttrWhenShown("NO SAVE: No Label To Save !", 26, 24), 0x71);
}

// The name ann is stored in upper case. All five lines of the label are written, and an empty one
// becomes a single space.
TEST(Save, RunsSaveAsThenTheMainMenu) {
  Filing s;
  s.Show("NEW.LAB");
  s.host.Keys("s").Keys("n").Line("ann").Enter();
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.FileBytes("ANN.LAB"), "On display\r\n \r\n \r\n \r\n \r\n");
  EXPECT_EQ(s.Text(3, 16, 18), " FILE   : ANN.LAB ");
}

TEST(Load, OffersToSaveThenRetrievesAndLoads) {
  Filing s({"JONES.LAB"});
  s.Show("NEW.LAB");
  // Yes to the save question, a name of its own, then the label to retrieve.
  s.host.Keys("l").Enter().Keys("n").Line("ann").Enter().Line("jones");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_TRUE(s.Has("ANN.LAB")) << "saved first";
  EXPECT_EQ(s.program.CurrentLabel.FileName, "JONES.LAB");
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "JONES.LAB");
  EXPECT_EQ(s.Text(4, 4, 9), "JONES.LAB");
  EXPECT_EQ(s.Text(3, 16, 20), " FILE   : JONES.LAB ");
}

// Show leaves Changed alone, so the missing file is what brings up the question. The n is sent
// only in that case; without a question it would become part of the typed name, as njones.
TEST(Load, OffersToSaveALabelWhoseFileDoesNotExistYet) {
  struct Case {
    bool fileExists;
    bool asked;
  };
  for (const Case k : {Case{false, true}, Case{true, false}}) {
    Filing s({"JONES.LAB"}, true);
    s.Show("ANN.LAB");
    if (k.fileExists) s.host.PutFile("ANN.LAB", "Ann\r\n");
    s.host.Keys(k.asked ? "ln" : "l").Line("jones");
    EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
    EXPECT_EQ(s.ShownMs("Save NEW/CHANGED Label (Y/n)? ", 24, 24) > 0, k.asked);
    EXPECT_EQ(s.program.CurrentLabel.FileName, "JONES.LAB");
  }
}

// Filing writes no LABEL.DAT of its own, so whether one exists after the load shows whether the
// directory was listed again. The label loads either way.
TEST(Load, RelistsOnlyWhenTheSettingSaysSo) {
  for (bool relist : {false, true}) {
    Filing s({"JONES.LAB"});
    s.program.Settings.RelistAfterLoad = relist;
    s.host.Keys("l").Line("jones");
    EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
    EXPECT_EQ(s.host.FileBytes("LABEL.DAT").has_value(), relist);
    EXPECT_EQ(s.program.CurrentLabel.FileName, "JONES.LAB");
  }
}

// The file of the label on display exists, so no save question takes the typed name. Asking for
// another label gives up the current one: after the failed name and Esc, JONES.LAB does not come
// back.
TEST(Load, BypassLeavesNoLabelOnDisplay) {
  Filing s({"JONES.LAB"});
  s.Show("JONES.LAB");
  s.host.Keys("l").Line("nobody").Esc();
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.Text(3, 16, 15), " FILE   : NONE ");
}

}  // namespace
