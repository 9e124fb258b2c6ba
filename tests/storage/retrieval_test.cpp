/*
 * Runs the program from start-up through its first question, which label to retrieve, and checks
 * the screen and the label left when the scripted input is used up. A name with a file loads it
 * and leads to the main menu. A name without one is reported and brings up a menu: n starts a new
 * label, a asks for another name, t lists the pages again and Esc goes on with no label. Files and
 * keys must be in place before Run is called.
 */
#include "filing/retrieval.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/session.h"

namespace {

using testing_support::Session;

// The blanks at both ends count: the text is 60 characters long, the width the tests read back
// from column 3.
constexpr const char* kNamePrompt = "   Press ENTER -OR- Enter Label To Retrieve (Without .LAB): ";
constexpr const char* kNotFound = "NO LOAD: Label Not Found !";
constexpr const char* kForbidden = "DOS Will Not Allow . : \\ \" < > , + = / ; or ? In The File Name !";

// The whole program from start-up, with the label files given.
struct Retrieval : Session {
  explicit Retrieval(bool mouse = false) : Session(mouse) {
    host.PutFile("SMITH.LAB", "John Smith\r\n1 High Street\r\n");
    host.PutFile("JONES.LAB", "Mary Jones\r\n");
  }
};

// SMITH.LAB was put in place first but is listed second, so the listing is in order of name.
TEST(Retrieval, ListsTheLabelsAndAsksForAName) {
  Retrieval s;
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.Text(42, 4, 9), "JONES.LAB");
  EXPECT_EQ(s.Text(42, 5, 9), "SMITH.LAB");
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 1 of 1");
  EXPECT_EQ(s.Text(3, 24, 60), kNamePrompt);
  EXPECT_EQ(s.host.Tones().back().hz, 800) << "a high click before the prompt";
}

TEST(Retrieval, ATypedNameWithAFileIsLoaded) {
  Retrieval s;
  // The name is typed in small letters and without its suffix; the program turns it into
  // SMITH.LAB.
  s.host.Line("smith");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "SMITH.LAB");
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.program.CurrentLabel.Lines[2], "1 High Street");
  // The file has two lines, so slots 3 to 5 are empty and the end marker stands in slot 6.
  EXPECT_EQ(s.program.CurrentLabel.Lines[3], "");
  EXPECT_EQ(s.program.CurrentLabel.Lines[6], "EOF");
  EXPECT_EQ(s.Text(4, 4, 10), "John Smith");
  EXPECT_EQ(s.Text(3, 16, 20), " FILE   : SMITH.LAB ");
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
}

struct NewLabelCase {
  const char* name;
  std::string typed;
  // Whether the typed name also brings up the message about forbidden characters.
  bool forbidden;
  std::string fileName;
  friend void PrintTo(const NewLabelCase& c, std::ostream* os) { *os << c.name; }
};

class RetrievalNewLabel : public testing::TestWithParam<NewLabelCase> {};

TEST_P(RetrievalNewLabel, IsNamedAfterAUsableTypedName) {
  const NewLabelCase& k = GetParam();
  Retrieval s;
  s.host.Line(k.typed).Keys("xn");  // x is not a menu key
  EXPECT_EQ(s.Run(), std::nullopt);
  // A time of 0 means the message did not appear. A forbidden name gets both messages, this one
  // for 3500 ms and the one below for 1700 ms.
  EXPECT_EQ(s.ShownMs(kForbidden, 7, 24), k.forbidden ? 3500 : 0);
  EXPECT_EQ(s.ShownMs(kNotFound, 27, 24), 1700);
  EXPECT_EQ(s.AttrWhenShown(kNotFound, 27, 24), 0x71);
  EXPECT_EQ(s.ShownMs("Enter New Text In Label !", 27, 24), 1800);
  EXPECT_EQ(s.program.CurrentLabel.FileName, k.fileName);
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  // The heading " FILE   : " is 10 characters long, so for BROWN.LAB 19 characters are read.
  EXPECT_EQ(s.Text(3, 16, 10 + static_cast<int>(k.fileName.size())), " FILE   : " + k.fileName);
  EXPECT_EQ(s.Text(30, 24, 19), "Enter Text In Label");
}

// A forbidden name and an empty one both fall back to NEW.LAB. The eleven letters of the last case
// are kept whole, so retrieval does not apply the limit of eight that Save As has.
INSTANTIATE_TEST_SUITE_P(Cases, RetrievalNewLabel,
                         testing::Values(NewLabelCase{"typed_name", "brown", false, "BROWN.LAB"},
                                         NewLabelCase{"name_with_a_full_stop", "A.B", true, "NEW.LAB"},
                                         NewLabelCase{"enter_alone", "", false, "NEW.LAB"},
                                         NewLabelCase{"long_name_is_kept", "abcdefghijk", false, "ABCDEFGHIJK.LAB"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Retrieval, EscBypassesToTheMainMenuWithNoLabel) {
  Retrieval s;
  s.host.Line("nobody").Esc();
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "") << "until the settings panel is drawn again";
  // The panel shows NONE although FileName itself is empty at this point.
  EXPECT_EQ(s.Text(3, 16, 15), " FILE   : NONE ");
  EXPECT_EQ(s.host.AttrAt(4, 4), 0x71) << "the label box is cleared";
  EXPECT_EQ(s.host.AttrAt(36, 10), 0x00) << "with its shadow";
}

TEST(Retrieval, AnotherNameAsksAgain) {
  for (const std::string key : {"a", "A"}) {
    // A fresh session for each key starts the message times from zero, so 1700 ms means one
    // showing.
    Retrieval s;
    s.host.Line("nobody").Keys(key).Line("jones");
    EXPECT_EQ(s.Run(), std::nullopt) << key;
    EXPECT_EQ(s.program.CurrentLabel.FileName, "JONES.LAB") << key;
    EXPECT_EQ(s.ShownMs(kNotFound, 27, 24), 1700) << key;
  }
}

TEST(Retrieval, TurnPagesListsAgainThenAsksAgain) {
  Retrieval s;
  // In order of name, JONES.LAB comes first, then L100 to L139, then SMITH.LAB: 42 labels.
  // JONES.LAB and L100 to L128 fill the 30 places of page 1, which leaves L129 to head page 2. In
  // the script, the blank after t passes the pause between the two pages.
  for (int i = 0; i < 40; ++i) s.host.PutFile("L" + std::to_string(100 + i) + ".LAB", "x\r\n");
  // The start-up listing pauses after its first page; Esc stops it.
  s.host.Esc().Line("nobody").Keys("t").Keys(" ");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 2 of 2") << "all pages listed again";
  EXPECT_EQ(s.Text(3, 24, 60), kNamePrompt);
  EXPECT_EQ(s.Text(42, 4, 8), "L129.LAB") << "entry 32 heads the second page";
}

TEST(Retrieval, MoreThanThirtyLabelsPauseBeforeThePrompt) {
  Retrieval s;
  for (int i = 0; i < 40; ++i) s.host.PutFile("L" + std::to_string(100 + i) + ".LAB", "x\r\n");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(42, 20, 31), " -- PAUSED: ANY KEY TO GO ON --");
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 1 of 2");
  // Without a key the program is still waiting at the pause, so the question has not been asked
  // yet.
  EXPECT_NE(s.Text(3, 24, 60), kNamePrompt);

  // The same 42 labels in a new session, now with a key for the pause: Esc ends the listing early,
  // yet the question still follows.
  Retrieval t;
  for (int i = 0; i < 40; ++i) t.host.PutFile("L" + std::to_string(100 + i) + ".LAB", "x\r\n");
  t.host.Esc();
  EXPECT_EQ(t.Run(), std::nullopt);
  EXPECT_EQ(t.Text(45, 20, 22), " -- LISTING STOPPED --");
  EXPECT_EQ(t.Text(3, 24, 60), kNamePrompt);
}

TEST(Retrieval, NamesThatReachBeyondTheDirectoryNameNoFile) {
  Retrieval s;
  // Something exists on disk for each of the three names, so "not found" has to come from the
  // program's own rules. The file "..\x.lab" lies in the directory itself, since a backslash is an
  // ordinary character in a file name here.
  std::filesystem::create_directory(s.host.Dir() + "/sub");
  s.host.PutFile("sub/x.lab", "inside a subdirectory\r\n");
  std::filesystem::create_directory(s.host.Dir() + "/DIR.LAB");
  s.host.PutFile("..\\x.lab", "a DOS path\r\n");
  s.host.Line("sub/x").Keys("a").Line("dir").Keys("a").Line("..\\x").Esc();
  EXPECT_EQ(s.Run(), std::nullopt);
  // Three tries give three reports, but just two names hold forbidden characters. "dir" passes
  // that check and fails because DIR.LAB is a directory.
  EXPECT_EQ(s.ShownMs(kNotFound, 27, 24), 3 * 1700);
  EXPECT_EQ(s.ShownMs(kForbidden, 7, 24), 2 * 3500) << "sub/x and ..\\x";
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
}

TEST(Retrieval, WithAMouseTheMenuTakesClicks) {
  Retrieval s(true);
  // "BYPASS (ESC)" on the menu line, after a name without a file.
  s.host.Line("nobody").Later().Click(65, 24);
  // The click at column 65 of row 24 must have the effect that Esc has in the keyboard tests.
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
}

}  // namespace
