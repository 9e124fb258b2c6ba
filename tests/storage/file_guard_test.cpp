// Typed names, sort prefixes, picks and read-only files never reach a file
// that is not the label the user meant.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "filing/filing_menu.h"
#include "filing/picks.h"
#include "filing/sort_menu.h"
#include "storage/label_directory.h"
#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

// The text is compared letter for letter with row 24 of the screen, starting at column 7, so it
// must match the program's wording exactly.
constexpr const char* kForbidden = "DOS Will Not Allow . : \\ \" < > , + = / ; or ? In The File Name !";
constexpr const char* kNotLoaded = "NO LOAD: Label Not Found !";

// SETUP.DAT must still hold these bytes at the end of a test. A typed or picked name that reached
// the settings file and rewrote it would show up as a difference from them.
const std::string kSetupBytes = testing_support::SetupFile(testing_support::kDefaultSetup);

// The program's own files and a program beside a label, all with known bytes.
struct Guarded : Session {
  // SETUP.LAB shares its stem with SETUP.DAT, and PRONSET4 has no extension at all, so a name that
  // loses or swaps its suffix lands on one of these files. The list names SMITH.LAB as entry 1,
  // without the blank first entry that a scan writes.
  explicit Guarded(bool mouse = false) : Session(mouse) {
    host.PutFile("LABEL.DAT", "1\r\nSMITH.LAB\r\n");
    host.PutFile("SMITH.LAB", "John Smith\r\n");
    host.PutFile("PRONSET4", "program");
    host.PutFile("SETUP.LAB", "Setup Label\r\n");
  }
  // LABEL.DAT and the labels are left out because scans and confirmed deletions may change them. A
  // file that has vanished fails here too, since it no longer compares equal to its bytes.
  void ExpectOtherFilesUnchanged() const {
    EXPECT_EQ(host.FileBytes("SETUP.DAT"), kSetupBytes);
    EXPECT_EQ(host.FileBytes("PRONSET4.HLP"), "Help text\r\n");
    EXPECT_EQ(host.FileBytes("PRONSET4"), "program");
  }
  // On POSIX systems the mode of a file does not stop its removal, which depends on the directory.
  // A refused delete therefore has to come from a check of the mode. The ASSERT leaves only this
  // helper, so the calling test goes on.
  void ReadOnly(const std::string& name) const { ASSERT_EQ(::chmod((host.Dir() + "/" + name).c_str(), 0444), 0); }
};

struct TypedCase {
  const char* name;
  std::string typed;
  bool forbidden;  // the forbidden-character message comes first
  // googletest finds this by argument-dependent lookup and prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class RetrievalOfAnotherFile : public testing::TestWithParam<TypedCase> {};

// "SETUP.DAT" + ".LAB" once resolved to SETUP.DAT, which a save then rewrote.
TEST_P(RetrievalOfAnotherFile, LoadsNothing) {
  const TypedCase& k = GetParam();
  Guarded s;
  s.host.Line(k.typed);
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  // Comparing the two truth values checks both directions: the message must appear for a stop or a
  // question mark, and must stay away for a star, which its text does not list.
  EXPECT_EQ(s.ShownMs(kForbidden, 7, 24) > 0, k.forbidden);
  EXPECT_EQ(s.ShownMs(kNotLoaded, 27, 24), 1700);
  s.ExpectOtherFilesUnchanged();
}

// SM* and SMIT? would both find SMITH.LAB if they were used as search patterns, so they check that
// retrieval takes a typed name literally.
INSTANTIATE_TEST_SUITE_P(Cases, RetrievalOfAnotherFile,
                         testing::Values(TypedCase{"settings", "SETUP.DAT", true},
                                         TypedCase{"help_file", "pronset4.hlp", true},
                                         TypedCase{"label_list", "LABEL.DAT", true}, TypedCase{"star", "*", false},
                                         TypedCase{"star_prefix", "SM*", false},
                                         TypedCase{"question_mark", "SMIT?", true}),
                         [](const auto& test) { return std::string(test.param.name); });

class SortPrefix : public testing::TestWithParam<std::string> {};

// The prefix is typed at the sort menu's l command. The file ABCDEFGH.LA is bait for the
// eleven-character prefix, which leaves a search pattern cut inside its extension. In the search
// list the carriage return after PRONSET4 limits that entry to the bare program name at the end of
// a line.
TEST_P(SortPrefix, ListsOnlyLabelFiles) {
  Guarded s;
  s.Prepared();
  s.host.PutFile("ABCDEFGH.LA", "not a label\r\n");
  s.host.Keys("l" + GetParam() + "\r");
  EXPECT_EQ(s.Call([&] { pronset::SortMenu(s.program); }), Outcome::ScriptUsedUp);
  const std::string listed = s.host.FileBytes("LABEL.DAT").value_or("");
  for (const char* other : {"SETUP.DAT", "PRONSET4.HLP", "LABEL.DAT", "ABCDEFGH.LA", "PRONSET4\r"}) {
    EXPECT_EQ(listed.find(other), std::string::npos) << other << " listed for prefix " << GetParam();
  }
  EXPECT_EQ(s.program.LabelDirectory.Names[1], "") << "nothing but labels sorted in";
}

// SETUP.D and ?ETUP.D lead towards SETUP.DAT, PRONSET4. towards PRONSET4.HLP, and LABEL. towards
// LABEL.DAT.
INSTANTIATE_TEST_SUITE_P(Cases, SortPrefix,
                         testing::Values("SETUP.D", "PRONSET4.", "LABEL.", "ABCDEFGHIJK", "SETUP.DAT", "?ETUP.D"));

// ?ETUP matches SETUP.LAB but not SMITH.LAB, so the list holds the blank entry and one name, and
// its count line is 2.
TEST(SortPrefix, AWildcardPrefixStillListsTheLabelsItMatches) {
  Guarded s;
  s.Prepared();
  s.host.Keys("l?ETUP\r");
  EXPECT_EQ(s.Call([&] { pronset::SortMenu(s.program); }), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "2\r\n\r\nSETUP.LAB\r\n");
}

struct Filing : Guarded {
  Filing() : Guarded(true) { Prepared(); }
  // This hides the Run of Session, so tests on a Filing enter at the filing menu, while tests on a
  // plain Guarded run the whole program.
  Outcome Run() {
    return Call([&] { pronset::FilingMenu(program); });
  }
};

// The first eight characters of PRONSET4XXXX are PRONSET4, the program file itself once no suffix
// follows. The y is queued so that a question wrongly asked would be confirmed and the loss would
// show in the files.
TEST(DeleteGuard, ANameWhoseSuffixIsCutOffDeletesNothing) {
  for (const std::string typed : {"PRONSET4XXXXXX", "PRONSET4XXXX", "*", "SMITH*"}) {
    Filing s;
    s.host.Keys("d").Line(typed).Keys("y");
    EXPECT_EQ(s.Run(), Outcome::ScriptUsedUp) << typed;
    EXPECT_EQ(s.ShownMs("NO DELETE: Label Not Found !", 26, 24), 1600) << typed;
    EXPECT_EQ(s.ShownMs("Delete ", 19, 24), 0) << typed << ": never asked";
    EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "John Smith\r\n");
    s.ExpectOtherFilesUnchanged();
  }
}

// Eight of the eleven characters count, so ABCDEFGHIJK with its suffix reaches ABCDEFGH.LAB, and
// the y deletes it.
TEST(DeleteGuard, AnElevenCharacterNameStillKeepsItsSuffix) {
  Filing s;
  s.host.PutFile("ABCDEFGH.LAB", "x\r\n");
  s.host.Keys("d").Line("ABCDEFGHIJK").Keys("y");
  s.Run();
  EXPECT_FALSE(s.host.FileBytes("ABCDEFGH.LAB").has_value());
}

// The label is set up in memory as a changed SMITH.LAB. After the refused save the file keeps its
// old text and Changed stays true, so the edit is not taken for stored.
TEST(ReadOnlyLabel, IsNotSavedOver) {
  Filing s;
  s.ReadOnly("SMITH.LAB");
  auto& label = s.program.CurrentLabel;
  label.FileName = "SMITH.LAB";
  label.Present = label.Changed = true;
  label.Lines[1] = "Changed";
  s.host.Keys("s").Enter().Keys("y");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("NO SAVE: Label Could Not Be Written !", 21, 24), 2600);
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "John Smith\r\n");
  EXPECT_TRUE(label.Changed) << "still to be saved";
}

TEST(ReadOnlyLabel, IsNotDeleted) {
  Filing s;
  s.ReadOnly("SMITH.LAB");
  s.host.Keys("d").Line("smith").Keys("y");
  s.Run();
  EXPECT_EQ(s.ShownMs("NO DELETE: Label Could Not Be Removed !", 20, 24), 2600);
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "John Smith\r\n");
}

// Four labels exist: A, SETUP, SMITH and Z. Only SMITH is read-only, so the count shown must be 3.
TEST(ReadOnlyLabel, ClearAllPassesOverItAndGoesOn) {
  Filing s;
  s.host.PutFile("A.LAB", "a\r\n");
  s.host.PutFile("Z.LAB", "z\r\n");
  s.ReadOnly("SMITH.LAB");
  s.host.Keys("cy");
  EXPECT_EQ(s.Run(), Outcome::WentToMainMenu);
  EXPECT_FALSE(s.host.FileBytes("A.LAB").has_value());
  EXPECT_FALSE(s.host.FileBytes("SETUP.LAB").has_value());
  EXPECT_FALSE(s.host.FileBytes("Z.LAB").has_value()) << "the run went on past the read-only file";
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "John Smith\r\n");
  EXPECT_EQ(s.ShownMs("        3  Label(s) Deleted", 40, 15), 2900);
}

// A confirmed delete is followed by a new scan, which tries to write the list. The old bytes must
// survive the failed write even though the scan finds other names, such as NEW1.LAB.
TEST(ReadOnlyLabel, AReadOnlyListIsReportedAndKeptAsItWas) {
  Filing s;
  s.ReadOnly("LABEL.DAT");
  s.host.PutFile("NEW1.LAB", "x\r\n");
  s.host.Keys("d").Line("smith").Keys("y");
  s.Run();
  EXPECT_EQ(s.ShownMs("NO SAVE: LABEL.DAT Could Not Be Written !", 19, 24), 2600);
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "1\r\nSMITH.LAB\r\n");
}

// A hand-made LABEL.DAT may list any file; a click on such a name neither
// loads it (so no save can rewrite it) nor names it for deletion.
TEST(HandMadeList, APickedNameThatIsNoLabelIsNeitherLoadedNorDeleted) {
  Guarded s(true);
  s.Prepared();
  s.host.PutFile("LABEL.DAT", "2\r\nSETUP.DAT\r\nPRONSET4\r\n");
  pronset::ReadDirectoryFile(s.program);
  ASSERT_EQ(s.program.LabelDirectory.Names[1], "SETUP.DAT");
  EXPECT_EQ(s.Call([&] { pronset::PickLoad(s.program, 1); }), Outcome::WentToMainMenu);
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.ShownMs(kNotLoaded, 27, 24), 1700);

  Filing f;
  f.host.PutFile("LABEL.DAT", "2\r\nSETUP.DAT\r\nPRONSET4\r\n");
  pronset::ReadDirectoryFile(f.program);
  f.host.Keys("d").Later().Click(42, 4).Keys("y");
  f.Run();
  EXPECT_EQ(f.ShownMs("Delete ", 19, 24), 0) << "never asked";
  f.ExpectOtherFilesUnchanged();
}

// Only the leftover with a label name, two numbers and .tmp goes. One neighbour lacks the numbers,
// and the other has a nine-character stem, too long for an 8.3 name.
TEST(StartUp, RemovesWhatAKilledSaveLeftBehindAndNothingElse) {
  Guarded s;
  s.host.PutFile(".SMITH.LAB.999999999.4.tmp", "half");
  s.host.PutFile(".SMITH.LAB.tmp", "someone else's");
  s.host.PutFile(".long_name.lab.999999999.4.tmp", "someone else's");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_FALSE(s.host.FileBytes(".SMITH.LAB.999999999.4.tmp").has_value());
  EXPECT_EQ(s.host.FileBytes(".SMITH.LAB.tmp"), "someone else's");
  EXPECT_EQ(s.host.FileBytes(".long_name.lab.999999999.4.tmp"), "someone else's");
}

}  // namespace
