/*
 * Types label text through scripted input and checks what is stored, shown and signalled. Starting
 * a new label may first ask about saving the present one, then reads five lines in turn and goes
 * to the main menu. A line of more than 29 characters is refused and read again in place, so a
 * test whose script ends early stops at the line being read. The blank entry is a separate way in,
 * which shows an empty box and takes typing there.
 */
#include "label/text_entry.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

// A program with the desktop's windows, starting a new label.
struct NewLabel : Session {
  NewLabel() { Prepared(); }
  Outcome Start() {
    return Call([&] { pronset::StartNewLabel(program); });
  }
  // Refusals sound at 200 Hz, so this counts them apart from the clicks.
  int ErrorTones() const {
    int n = 0;
    for (const auto& t : host.Tones()) n += t.hz == 200 ? 1 : 0;
    return n;
  }
};

TEST(TextEntry, FiveLinesThenTheMainMenu) {
  NewLabel s;
  // The empty second line is accepted like the others, and 29 characters are the longest that fit.
  s.host.Line("John Smith").Line("").Line(std::string(29, 'x')).Line("Town").Line("Land");
  EXPECT_EQ(s.Start(), Outcome::WentToMainMenu);
  const auto& label = s.program.CurrentLabel;
  EXPECT_EQ(label.Lines[1], "John Smith");
  EXPECT_EQ(label.Lines[2], "");
  EXPECT_EQ(label.Lines[3], std::string(29, 'x'));
  EXPECT_EQ(label.Lines[5], "Land");
  EXPECT_TRUE(label.Present);
  EXPECT_FALSE(label.Changed);
  EXPECT_EQ(label.FileName, "NEW.LAB");
  EXPECT_EQ(s.ErrorTones(), 0) << "29 characters fit";
  EXPECT_EQ(s.Text(4, 4, 10), "John Smith");
  EXPECT_EQ(s.host.AttrAt(4, 4), 0x71) << "accepted lines are redrawn in blue";
  EXPECT_EQ(s.Text(4, 5, 5), "     ");
  EXPECT_EQ(s.Text(33, 24, 15), "Line Accepted !");
  EXPECT_EQ(s.ShownMs("Enter New Text In Label !", 27, 24), 1800);
  // The times of a repeated message add up: 480 ms for each of the five accepted lines.
  EXPECT_EQ(s.ShownMs("Line Accepted !", 33, 24), 5 * 480);
}

TEST(TextEntry, KeepsTheCallersNameUnlessANewNameIsPending) {
  NewLabel s;
  // An empty pending name leaves FileName alone; otherwise the new label would take the pending
  // one, as in the test above.
  s.program.Dialogue.PendingNewName = "";
  s.program.CurrentLabel.FileName = "JONES.LAB";
  for (int i = 0; i < 5; ++i) s.host.Enter();
  EXPECT_EQ(s.Start(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "JONES.LAB");
  EXPECT_EQ(s.Text(3, 16, 19), " FILE   : JONES.LAB");
}

TEST(TextEntry, ALineOfThirtyIsRefusedUntilItFits) {
  NewLabel s;
  s.host.Line(std::string(30, 'a'));
  EXPECT_EQ(s.Start(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.ShownMs("Input Is Too Long...", 29, 24), 850);
  EXPECT_EQ(s.ErrorTones(), 1);
  EXPECT_EQ(s.Text(29, 24, 23), "Please, Re-Enter Line !");
  // The text is cut to 29 characters on screen, and the blank shows that the 30th is gone.
  EXPECT_EQ(s.Text(4, 4, 30), std::string(29, 'a') + " ");
  EXPECT_EQ(s.host.AttrAt(4, 4), 0x70) << "the cut text stands in black";
  EXPECT_EQ(s.host.Console().CursorColumn(), 4) << "the line is read again where it stands";
  EXPECT_EQ(s.host.Console().CursorRow(), 4);
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "") << "the slot keeps its old text";
}

TEST(TextEntry, FortyTypedCharactersKeepThirtyOneAndAreRefused) {
  NewLabel s;
  // The 40 characters count as one refused line. If the surplus spilled into the next read, there
  // would be another refusal or a wrong text in place of "short".
  s.host.Line(std::string(35, 'b') + "12345").Line("short");
  EXPECT_EQ(s.Start(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.ErrorTones(), 1);
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "short");
  // The blank behind "short" shows that the refused text was cleared from the row.
  EXPECT_EQ(s.Text(4, 4, 6), "short ");
}

TEST(TextEntry, RefusedTwiceThenAccepted) {
  NewLabel s;
  s.host.Line(std::string(31, 'c')).Line(std::string(30, 'd')).Line("ok");
  EXPECT_EQ(s.Start(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.ErrorTones(), 2);
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "ok");
}

TEST(TextEntry, EscAtTheSaveQuestionKeepsTheLabel) {
  NewLabel s;
  s.program.CurrentLabel.Lines[1] = "old";
  s.program.CurrentLabel.Present = true;
  s.program.CurrentLabel.FileName = "NEW.LAB";
  // Esc at the question gives up the new label, not just the saving, so no line is read.
  s.host.Esc();
  EXPECT_EQ(s.Start(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("Save NEW/CHANGED Label (Y/n)? ", 24, 24), 0) << "asked, without a pause";
  EXPECT_EQ(s.Text(24, 24, 30), "Save NEW/CHANGED Label (Y/n)? ");
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "old");
  EXPECT_TRUE(s.program.CurrentLabel.Present);
}

TEST(TextEntry, NoAtTheSaveQuestionStartsTheNewLabel) {
  NewLabel s;
  s.program.CurrentLabel.Lines[1] = "old";
  s.program.CurrentLabel.Present = true;
  s.program.CurrentLabel.Changed = true;
  s.program.CurrentLabel.FileName = "OLD.LAB";
  s.host.PutFile("OLD.LAB", "old\r\n");
  // The n needs no Enter after it. One line follows, so the run stops while waiting for the
  // second.
  s.host.Keys("n").Line("new");
  EXPECT_EQ(s.Start(), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], "new");
  EXPECT_EQ(s.program.CurrentLabel.FileName, "NEW.LAB");
  EXPECT_FALSE(s.program.CurrentLabel.Changed);
  // Answering no must leave the file on disk as it was, even though the label was marked as
  // changed.
  EXPECT_EQ(s.host.FileBytes("OLD.LAB"), "old\r\n");
}

TEST(BlankEntry, TypesIntoAnEmptyBoxWithoutTouchingTheLabel) {
  NewLabel s;
  s.program.CurrentLabel.Lines[1] = "kept";
  // No Enter follows, so the run stops in the middle of the line with the echo still on screen.
  s.host.Keys("abc");
  EXPECT_EQ(s.Call([&] { pronset::StartBlankEntry(s.program); }), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.program.CurrentLabel.FileName, "NONE");
  EXPECT_FALSE(s.program.CurrentLabel.Present);
  EXPECT_EQ(s.Text(4, 4, 4), "abc ") << "the echo of the typed text";
  EXPECT_EQ(s.Text(30, 24, 19), "Enter Text In Label");
}

}  // namespace
