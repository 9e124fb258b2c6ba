/*
 * Plays the Save As dialogue, and the question that offers to save a changed label, with scripted
 * keys and clicks. Save As offers the label's present name; a refusal leads to typing another,
 * which is offered in turn, and an existing file brings a question about overwriting before a
 * write. Some answers leave for a menu and do not return to the caller, so the tests run the
 * dialogue through Call and compare the Outcome. They then check the files on disk, the label's
 * name and flags, and the messages shown.
 */
#include "storage/save_dialogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

// A program with a mouse, so that every question waits with pauses the
// frames record, and a new label on display.
struct Dialogue : Session {
  Dialogue() : Session(true) {
    Prepared();
    auto& label = program.CurrentLabel;
    label.Lines[1] = "Ann Example";
    // Slots 2 to 5 are emptied because kLabelBytes, the file expected later, has text in its first
    // line alone.
    for (int n = 2; n <= 5; ++n) label.Lines[static_cast<std::size_t>(n)] = "";
    label.FileName = "NEW.LAB";
    label.Present = true;
  }
  Outcome SaveAs() {
    return Call([&] { pronset::SaveLabelAs(program); });
  }
  // Collects names ending in capital .LAB with something before the suffix. A file written with a
  // small suffix would be missed, and LABEL.DAT is left out, so a test can compare the set with
  // just the labels it expects.
  std::set<std::string> LabelFiles() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(host.Dir())) {
      const std::string name = e.path().filename().string();
      if (name.size() > 4 && name.substr(name.size() - 4) == ".LAB") names.insert(name);
    }
    return names;
  }
  // True if the offer was on screen at some time, even if another has replaced it. The 25 blanks
  // in front belong to the text, and the name must match in its capitals and small letters too.
  bool Offered(const std::string& name) const {
    return ShownMs("                         Save As " + name + " (Y/n) ", 3, 24) > 0;
  }
};

// One line of text and four empty slots, each of which is saved as a blank.
const std::string kLabelBytes = "Ann Example\r\n \r\n \r\n \r\n \r\n";

struct NameCase {
  const char* name;
  std::string typed;
  const char* message;  // shown at its column, or nullptr
  // Two less than the screen column: the value 5 is looked up at column 7.
  int messageColumn;
  long messageMs;
  std::string file;  // the file written
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class SaveAsName : public testing::TestWithParam<NameCase> {};

TEST_P(SaveAsName, FollowsTheNameRules) {
  // One script serves both kinds of case. After a good name the final Enter accepts that name;
  // after a refused one the dialogue offers NEW.LAB again and the same Enter accepts that.
  const NameCase& k = GetParam();
  Dialogue s;
  // Refuse the offered NEW.LAB, type a name, accept the next offer.
  s.host.Keys("n").Line(k.typed).Enter();
  EXPECT_EQ(s.SaveAs(), Outcome::Returned);
  EXPECT_TRUE(s.Offered("NEW.LAB"));
  if (k.message != nullptr) {
    EXPECT_EQ(s.ShownMs(k.message, k.messageColumn + 2, 24), k.messageMs);
    EXPECT_EQ(s.AttrWhenShown(k.message, k.messageColumn + 2, 24), 0x74);
  }
  EXPECT_TRUE(s.Offered(k.message != nullptr ? "NEW.LAB" : k.typed + ".LAB")) << "the second offer";
  // Comparing the whole set also shows that nothing was written under the refused name.
  EXPECT_EQ(s.LabelFiles(), std::set<std::string>{k.file});
  EXPECT_EQ(s.host.FileBytes(k.file), kLabelBytes);
  // FileName keeps the letters as typed while the file on disk is in capitals: "my lab" gives the
  // name "my lab.LAB" and the file "MY LAB.LAB".
  EXPECT_EQ(s.program.CurrentLabel.FileName, k.message != nullptr ? "NEW.LAB" : k.typed + ".LAB");
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
}

constexpr const char* kForbidden = "DOS Will Not Allow . : \\ \" < > , + = / ; or ? In The File Name !";
constexpr const char* kTooLong = "DOS Will Only Allow 8 Characters In File Name !";

// The limit of eight counts the name without its suffix: ABCDEFGH passes and ABCDEFGHI does not.
// Typing the suffix is refused for its full stop, and although SMITH.LAB is nine characters long,
// the message about forbidden characters is the one expected. A blank inside a name is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, SaveAsName,
                         testing::Values(NameCase{"five_letters", "SMITH", nullptr, 0, 0, "SMITH.LAB"},
                                         NameCase{"with_its_suffix", "SMITH.LAB", kForbidden, 5, 3500, "NEW.LAB"},
                                         NameCase{"nine_characters", "ABCDEFGHI", kTooLong, 14, 2600, "NEW.LAB"},
                                         NameCase{"eight_characters", "ABCDEFGH", nullptr, 0, 0, "ABCDEFGH.LAB"},
                                         NameCase{"double_quote", "A\"B", kForbidden, 5, 3500, "NEW.LAB"},
                                         NameCase{"slash", "../X", kForbidden, 5, 3500, "NEW.LAB"},
                                         NameCase{"backslash", "A\\B", kForbidden, 5, 3500, "NEW.LAB"},
                                         NameCase{"lower_case_and_a_blank", "my lab", nullptr, 0, 0, "MY LAB.LAB"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SaveAs, WithNoLabelOnDisplayOffersNoneLab) {
  Dialogue s;
  // FileName still says NEW.LAB, but with no label on display the offer is NONE.LAB. No keys are
  // queued, so the script runs out at that offer.
  s.program.CurrentLabel.Present = false;
  EXPECT_EQ(s.SaveAs(), Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.Offered("NONE.LAB"));
  EXPECT_EQ(s.Text(32, 23, 15), "  F I L I N G  ");
}

TEST(SaveAs, AnsweringEnterToOverwriteRestartsWithTheRefusedName) {
  Dialogue s;
  s.host.PutFile("SMITH.LAB", "old\r\n");
  // The keys in turn refuse NEW.LAB, type a name, accept its offer, and answer the overwrite
  // question with its default, No. The dialogue then starts again and finds the script used up.
  s.host.Keys("n").Line("smith").Enter().Enter();
  EXPECT_EQ(s.SaveAs(), Outcome::ScriptUsedUp);
  EXPECT_GT(s.ShownMs("FILE EXISTS, OVERWRITE (y/N)? ", 26, 24), 0);
  EXPECT_EQ(s.AttrWhenShown("FILE EXISTS, OVERWRITE (y/N)? ", 26, 24), 0x74);
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "old\r\n") << "nothing written";
  EXPECT_EQ(s.program.CurrentLabel.FileName, "smith.LAB") << "the refused name became the label's";
  EXPECT_EQ(s.Text(3, 24, 49), "                         Save As smith.LAB (Y/n) ");
}

TEST(SaveAs, YesToOverwriteReplacesTheFileWithoutARescan) {
  Dialogue s;
  s.host.PutFile("SMITH.LAB", "old\r\n");
  s.host.Keys("n").Line("smith").Enter().Keys("y");
  EXPECT_EQ(s.SaveAs(), Outcome::Returned);
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), kLabelBytes);
  // The file was there before, so the set of labels has not changed and no new list is written.
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), std::nullopt);
  EXPECT_EQ(s.Text(3, 16, 20), " FILE   : SMITH.LAB ") << "the panel shows the name in capitals";
}

// A label saved as müller before (MüLLER.LAB on disk) is the one MÜLLER
// names: the save asks to overwrite it and makes no second file.
TEST(SaveAs, AnAccentedNameInOtherCapitalsIsTheSameFile) {
  Dialogue s;
  // On disk the letter is the two UTF-8 bytes C3 BC, a small ü. The typed name has the single byte
  // 9A, which is a capital Ü in DOS code page 437. The match therefore has to bridge both the
  // encoding and the case.
  s.host.PutFile("M\xc3\xbcLLER.LAB", "old\r\n");
  s.host.Keys("n").Line("M\x9aLLER").Enter().Keys("y");
  EXPECT_EQ(s.SaveAs(), Outcome::Returned);
  EXPECT_GT(s.ShownMs("FILE EXISTS, OVERWRITE (y/N)? ", 26, 24), 0);
  EXPECT_EQ(s.host.FileBytes("M\xc3\xbcLLER.LAB"), kLabelBytes);
  EXPECT_EQ(s.LabelFiles(), std::set<std::string>{"M\xc3\xbcLLER.LAB"});
  // The panel shows the name in the DOS encoding, one byte for the letter, not the two bytes used
  // on disk.
  EXPECT_EQ(s.Text(3, 16, 21), " FILE   : M\x9aLLER.LAB ");
}

TEST(SaveAs, ANewFileIsListedAtOnce) {
  Dialogue s;
  s.host.PutFile("BROWN.LAB", "b\r\n");
  s.host.Enter();
  s.program.CurrentLabel.FileName = "ANN.LAB";
  EXPECT_EQ(s.SaveAs(), Outcome::Returned);
  // The count of 3 covers the empty entry after it as well as the two names. ANN.LAB is new and
  // sorts ahead of BROWN.LAB.
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "3\r\n\r\nANN.LAB\r\nBROWN.LAB\r\n");
  EXPECT_EQ(s.Text(42, 4, 9), "ANN.LAB  ");
  EXPECT_EQ(s.Text(42, 5, 9), "BROWN.LAB");
}

struct LeaveCase {
  const char* name;
  // Queues the case's own keys and clicks. It has to run before SaveAs, which plays them.
  std::function<void(testing_support::ScriptedHost&)> script;
  Outcome outcome;
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class SaveAsLeft : public testing::TestWithParam<LeaveCase> {};

TEST_P(SaveAsLeft, WritesNothing) {
  const LeaveCase& k = GetParam();
  Dialogue s;
  s.host.PutFile("SMITH.LAB", "old\r\n");
  k.script(s.host);
  EXPECT_EQ(s.SaveAs(), k.outcome);
  // Counting writes catches a save that the comparison of bytes could miss, and covers both names
  // a script here could reach.
  EXPECT_EQ(s.host.Files().Writes("SMITH.LAB") + s.host.Files().Writes("NEW.LAB"), 0);
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "old\r\n");
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), std::nullopt);
}

// Esc leads back to the filing menu, both at the offer and at the overwrite question. A click
// during name entry, an empty name or a single blank leads to the main menu. A right click on the
// offer counts as n, so the Enter after it gives an empty name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAsLeft,
    testing::Values(LeaveCase{"esc_at_the_offer", [](auto& h) { h.Esc(); }, Outcome::WentToFilingMenu},
                    LeaveCase{"esc_at_overwrite", [](auto& h) { h.Keys("n").Line("smith").Enter().Esc(); },
                              Outcome::WentToFilingMenu},
                    LeaveCase{"click_at_the_name_entry", [](auto& h) { h.Keys("n").Later().Click(10, 10); },
                              Outcome::WentToMainMenu},
                    LeaveCase{"empty_name", [](auto& h) { h.Keys("n").Enter(); }, Outcome::WentToMainMenu},
                    LeaveCase{"single_blank", [](auto& h) { h.Keys("n").Line(" "); }, Outcome::WentToMainMenu},
                    LeaveCase{"right_click_refuses_the_offer",
                              [](auto& h) { h.Click(10, 10, host::kRightButton).Enter(); }, Outcome::WentToMainMenu}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SaveAs, AFailedWriteIsReportedAndKeepsTheLabel) {
  Dialogue s;
  s.host.PutFile("SMITH.LAB", "old\r\n");
  s.program.CurrentLabel.Changed = true;
  s.program.CurrentLabel.FileName = "SMITH.LAB";
  s.host.Files().FailAllWrites();
  // SMITH.LAB exists, so accepting the offer brings the overwrite question, and y then leads to
  // the write that fails.
  s.host.Enter().Keys("y");
  EXPECT_EQ(s.SaveAs(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("NO SAVE: Label Could Not Be Written !", 21, 24), 2600);
  EXPECT_EQ(s.host.FileBytes("SMITH.LAB"), "old\r\n");
  EXPECT_TRUE(s.program.CurrentLabel.Changed);
  EXPECT_TRUE(s.program.CurrentLabel.Present);
  // The star after the name goes with the Changed flag, which a failed save must leave set.
  EXPECT_EQ(s.Text(3, 16, 22), " FILE   : SMITH.LAB * ");
}

TEST(SaveAs, NeverSavesOverASubdirectory) {
  Dialogue s;
  std::filesystem::create_directory(s.host.Dir() + "/SMITH.LAB");
  s.host.Keys("n").Line("smith").Enter();
  EXPECT_EQ(s.SaveAs(), Outcome::WentToMainMenu);
  // The directory does not count as an existing file, so no question comes first. The attempt to
  // write then fails and is reported like other failed writes.
  EXPECT_EQ(s.ShownMs("FILE EXISTS, OVERWRITE (y/N)? ", 26, 24), 0) << "a directory is no file";
  EXPECT_EQ(s.ShownMs("NO SAVE: Label Could Not Be Written !", 21, 24), 2600);
  EXPECT_TRUE(std::filesystem::is_directory(s.host.Dir() + "/SMITH.LAB"));
  // An empty directory shows that no part of the label was put inside it.
  EXPECT_TRUE(std::filesystem::is_empty(s.host.Dir() + "/SMITH.LAB"));
}

struct AnswerCase {
  const char* name;
  std::function<void(testing_support::ScriptedHost&)> answer;
  // Whether the answer should lead to a written NEW.LAB.
  bool saves;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class AskSaveChanged : public testing::TestWithParam<AnswerCase> {};

TEST_P(AskSaveChanged, SavesOnlyOnYes) {
  const AnswerCase& k = GetParam();
  Dialogue s;
  k.answer(s.host);
  // Queued for every case, but it matters just after a yes, when Save As makes its offer. After a
  // no there is no offer for it to accept.
  s.host.Later().Enter();  // accepts the Save As offer, if one comes
  // Every answer comes back to the caller, Esc and n included, unlike Esc inside Save As itself.
  EXPECT_EQ(s.Call([&] { pronset::AskSaveChanged(s.program); }), Outcome::Returned);
  EXPECT_GT(s.ShownMs("Save NEW/CHANGED Label (Y/n)? ", 24, 24), 0);
  EXPECT_EQ(s.AttrWhenShown("Save NEW/CHANGED Label (Y/n)? ", 24, 24), 0x71);
  EXPECT_EQ(s.host.FileBytes("NEW.LAB").has_value(), k.saves);
}

// Enter takes the default, Yes. The middle click is followed by N-key input because it must not
// count as an answer: taken for a yes, it would save the file and fail the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, AskSaveChanged,
    testing::Values(
        AnswerCase{"enter", [](auto& h) { h.Enter(); }, true}, AnswerCase{"y", [](auto& h) { h.Keys("y"); }, true},
        AnswerCase{"left_click", [](auto& h) { h.Click(5, 5); }, true},
        AnswerCase{"middle_click_is_no_answer", [](auto& h) { h.Click(5, 5, host::kMiddleButton).Keys("n"); }, false},
        AnswerCase{"n", [](auto& h) { h.Keys("N"); }, false}, AnswerCase{"esc", [](auto& h) { h.Esc(); }, false},
        AnswerCase{"right_click", [](auto& h) { h.Click(5, 5, host::kRightButton); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
