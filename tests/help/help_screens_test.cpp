/*
 * Runs the help pager, the help menu and the info screen on scripted keys and clicks, then
 * compares the text, colours, timing and tones that come out. A fixture built on Session prepares
 * the program and names the help file; most pager tests then store the file's bytes, having queued
 * their input first, and call the pager. When the queued input runs out at a wait, the call comes
 * back as ScriptUsedUp with the screen as it stood. A test therefore looks at a waiting screen by
 * queueing one key too few, and proves that a screen was left by getting another outcome.
 */
#include "help/help_screens.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace {

using testing_support::Frame;
using testing_support::FrameText;
using testing_support::Outcome;
using testing_support::Session;

const std::string kBreak = pronset::kPageBreakLine;

// The flag and the file name are set after Prepared(), so they hold whatever it left there. Tests
// about a missing file start from this state and then clear the flag or delete the file.
struct Help : Session {
  explicit Help(bool mouse = false) : Session(mouse) {
    Prepared();
    program.HelpFilePresent = true;
    program.HelpFile = "PRONSET4.HLP";
  }
  // Input must be queued before this call, as the pager runs to its end or to the end of the
  // script inside it. Returned means the pager finished by itself, ScriptUsedUp that it still
  // wanted a key.
  Outcome Pager(const std::string& file) {
    host.PutFile("PRONSET4.HLP", file);
    return Call([&] { pronset::ShowHelpText(program); });
  }
  // Counts over the whole session, not only the last call, and matches the frequency exactly.
  int Tones(int hz) const {
    int n = 0;
    for (const auto& t : host.Tones()) n += t.hz == hz ? 1 : 0;
    return n;
  }
  // Frames of the help window's pauses: the screen as the user saw it while
  // the pager waited for a key is the frame before each key read.
  std::string HelpRow(const Frame& f, int row) const { return FrameText(f, 40, row, 36); }
};

// Fills a line to the 36 columns of the help window: " first" has 6 characters and gets 30 blanks.
// The text must not be longer than 36, because the subtraction is unsigned and would wrap to a
// huge count.
std::string Padded(const std::string& text) { return text + std::string(36 - text.size(), ' '); }

TEST(HelpPager, AnEmptyFileShowsOneBlankLineAndWaits) {
  Help s;
  s.host.Keys("x");
  EXPECT_EQ(s.Pager(""), Outcome::Returned);
  EXPECT_TRUE(s.host.ScriptUsedUp()) << "one wait, for one key";
  EXPECT_EQ(s.Text(40, 3, 36), std::string(36, ' ')) << "the help text gives way to the list";
  // The same file without a key leaves the pager at its wait, where the blank window and the
  // cursor can be read before the list replaces them.
  Help waiting;
  EXPECT_EQ(waiting.Pager(""), Outcome::ScriptUsedUp);
  EXPECT_EQ(waiting.Text(40, 3, 36), std::string(36, ' '));
  EXPECT_EQ(waiting.host.Console().CursorRow(), 4) << "one line was written";
}

TEST(HelpPager, PagesEndAtTheBreakLine) {
  Help s;
  EXPECT_EQ(s.Pager("first\r\n" + kBreak + "\r\nsecond\r\n"), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.Text(40, 3, 36), Padded(" first"));
  // The break line is itself shown, as the last line of its page and with the same leading blank
  // as the text.
  EXPECT_EQ(s.Text(40, 4, 36), Padded(" " + kBreak));
  EXPECT_EQ(s.host.AttrAt(41, 3), 0x70) << "black on light grey";
  Help next;
  next.host.Keys(" ");
  EXPECT_EQ(next.Pager("first\r\n" + kBreak + "\r\nsecond\r\n"), Outcome::ScriptUsedUp);
  // The second page starts again at the top row, and the row below is blank, so the first page's
  // break line was cleared away.
  EXPECT_EQ(next.Text(40, 3, 36), Padded(" second"));
  EXPECT_EQ(next.Text(40, 4, 36), std::string(36, ' '));
}

TEST(HelpPager, AFileEndingInTheBreakLineWaitsTwice) {
  Help s;
  // One key answers the break and one the end of the file, although no text stands between the
  // two.
  s.host.Keys("ab");
  EXPECT_EQ(s.Pager("only\r\n" + kBreak + "\r\n"), Outcome::Returned);
  EXPECT_TRUE(s.host.ScriptUsedUp());
  Help once;
  once.host.Keys("a");
  EXPECT_EQ(once.Pager("only\r\n" + kBreak + "\r\n"), Outcome::ScriptUsedUp);
  EXPECT_EQ(once.Text(40, 3, 36), std::string(36, ' ')) << "the window is cleared for the end";
}

TEST(HelpPager, EscOrARightClickAtABreakStops) {
  Help s;
  // The keys after Esc must stay unread; a further wait at the second break would have taken some
  // of them.
  s.host.Esc().Keys("left over");
  EXPECT_EQ(s.Pager("one\r\n" + kBreak + "\r\ntwo\r\n" + kBreak + "\r\nthree\r\n"), Outcome::Returned);
  EXPECT_FALSE(s.host.ScriptUsedUp()) << "no second wait";
  EXPECT_GE(s.Tones(800), 1) << "a high click as the pager stops";
  Help clicked(true);
  clicked.host.Later().Click(60, 10, host::kRightButton);
  EXPECT_EQ(clicked.Pager("one\r\n" + kBreak + "\r\ntwo\r\n"), Outcome::Returned);
  // The same file with the other button: the pager goes on to the second page and runs out of
  // script there instead of returning.
  Help leftClick(true);
  leftClick.host.Later().Click(60, 10, host::kLeftButton);
  EXPECT_EQ(leftClick.Pager("one\r\n" + kBreak + "\r\ntwo\r\n"), Outcome::ScriptUsedUp);
  EXPECT_EQ(leftClick.Text(40, 3, 36), Padded(" two")) << "a left click turns the page";
  EXPECT_EQ(leftClick.Tones(800), 0);
}

TEST(HelpPager, ALongLineIsCutToEightyAndWraps) {
  Help s;
  std::string line;
  for (int i = 0; i < 100; ++i) line.push_back(static_cast<char>('A' + i % 26));
  EXPECT_EQ(s.Pager(line + "\r\nnext\r\n"), Outcome::ScriptUsedUp);
  // A leading blank and 80 characters make 81, which the window breaks into rows of 36, 36 and 9.
  // The last 20 of the 100 characters are dropped, and the next line of the file starts on a row
  // of its own.
  const std::string shown = " " + line.substr(0, 80);
  EXPECT_EQ(s.Text(40, 3, 36), shown.substr(0, 36));
  EXPECT_EQ(s.Text(40, 4, 36), shown.substr(36, 36));
  EXPECT_EQ(s.Text(40, 5, 36), Padded(shown.substr(72)));
  EXPECT_EQ(s.Text(40, 6, 36), Padded(" next"));
}

TEST(HelpPager, OddFilesStayInsideTheWindow) {
  Help s;
  std::string noLineEnds(5000, 'x');
  // A zero byte in the middle shows whether the text is handled by length or as a C string that
  // ends there.
  noLineEnds[10] = '\0';
  EXPECT_EQ(s.Pager(noLineEnds), Outcome::ScriptUsedUp);
  for (int row = 1; row <= 25; ++row) {
    // The window covers columns 40 to 75, so columns 1 to 39 and 76 to 80 must stay free of the
    // text on every row.
    EXPECT_EQ(s.Text(1, row, 39).find('x'), std::string::npos) << "row " << row;
    EXPECT_EQ(s.Text(76, row, 5).find('x'), std::string::npos) << "row " << row;
  }
  // The zero byte takes up a cell like any other: 1 blank, 10 letters, the zero and 24 letters
  // fill the 36 columns.
  EXPECT_EQ(s.Text(40, 3, 36), " " + std::string(10, 'x') + std::string(1, '\0') + std::string(24, 'x'));
}

TEST(HelpPager, AHelpFileGoneSinceStartUpIsReported) {
  Help s;
  // HelpFilePresent stays true, so the pager has to notice by itself that the file is gone.
  ASSERT_TRUE(s.program.host.files.DeleteFile("PRONSET4.HLP"));
  EXPECT_EQ(s.Call([&] { pronset::ShowHelpText(s.program); }), Outcome::Returned);
  EXPECT_EQ(s.ShownMs("HELP FILE: PRONSET4.HLP NOT FOUND...", 22, 24), 2100);
}

TEST(HelpMenu, ReportsAMissingHelpFileAndShowsItselfAgain) {
  Help s;
  // Only the flag is cleared and no file is deleted, so the menu has to go by the flag.
  s.program.HelpFilePresent = false;
  s.host.Keys("h");
  EXPECT_EQ(s.Call([&] { pronset::HelpMenu(s.program); }), Outcome::ScriptUsedUp);
  EXPECT_EQ(s.ShownMs("HELP FILE: PRONSET4.HLP NOT FOUND...", 22, 24), 2100);
  const int shown = s.FirstFrameShowing("HELP FILE", 22, 24);
  ASSERT_GE(shown, 0);
  // The screen array counts from 0 and Text from 1, so [23][21] is row 24, column 22, where the
  // message begins.
  EXPECT_EQ(s.host.Frames()[static_cast<std::size_t>(shown)].screen[23][21].attr, 0x74) << "red on light grey";
  EXPECT_EQ(s.Text(34, 23, 9), "  H E L P");
  EXPECT_EQ(s.Text(3, 24, 63), pronset::kHelpMenuLine);
}

TEST(HelpMenu, EnterOrEscGoesToTheMainMenu) {
  for (const std::string key : {"\r", "\x1b"}) {
    Help s;
    // The x and the q are no commands here and must be passed over before the last key leaves the
    // menu.
    s.host.Keys("xq" + key);
    EXPECT_EQ(s.Call([&] { pronset::HelpMenu(s.program); }), Outcome::WentToMainMenu);
  }
}

TEST(InfoScreen, ShowsTheAddressUntilAKey) {
  Help s;
  s.program.MouseState.X = 300;
  s.host.Keys("p");
  EXPECT_EQ(s.Call([&] { pronset::HelpMenu(s.program); }), Outcome::ScriptUsedUp);
  // The script ran out while the info screen waited.
  EXPECT_EQ(s.Text(34, 23, 9), "  I N F O");
  for (int i = 0; i < 3; ++i) {
    const std::string line = pronset::kAddressLines[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.Text(3, 19 + i, static_cast<int>(line.size())), line);
  }
  EXPECT_EQ(s.host.AttrAt(5, 19), 0x74);
  EXPECT_EQ(s.Text(27, 24, 25), "-- ANY KEY TO CONTINUE --");
  Help back;
  // The p opens the info screen and the blank closes it, so this script runs out in the help menu
  // again.
  back.host.Keys("p ");
  EXPECT_EQ(back.Call([&] { pronset::HelpMenu(back.program); }), Outcome::ScriptUsedUp);
  EXPECT_EQ(back.Text(13, 19, 12), "The  Pronset") << "the title panel is drawn back";
  EXPECT_EQ(back.Text(34, 23, 9), "  H E L P");
  EXPECT_EQ(back.program.MouseState.X, 15);
  EXPECT_EQ(back.program.MouseState.Y, 143);
}

TEST(InfoScreen, AClickOnTheTitlePanelFromTheMainMenuRunsNoCommand) {
  Session s(true);
  s.ToMainMenu();
  // The click opens the info screen and k closes it. The k is left in CommandKey as a capital, yet
  // the main menu must come back without taking it for a command.
  s.host.Later().Click(10, 20).Keys("k");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_GE(s.FirstFrameShowing("  I N F O", 34, 23), 0);
  EXPECT_EQ(s.Text(34, 23, 9), "  M A I N");
  EXPECT_EQ(s.program.CommandKey, 'K');
}

}  // namespace

namespace {

TEST(HelpPager, TheListOfLabelsComesBackAfterTheText) {
  Help s;
  s.host.PutFile("LABEL.DAT", "2\r\n\r\nSMITH.LAB\r\n");
  // One key is enough, since a file without a break line has a single wait at its end.
  s.host.Keys(" ");
  EXPECT_EQ(s.Pager("line one\r\nline two\r\n"), Outcome::Returned);
  EXPECT_EQ(s.Text(42, 4, 9), "SMITH.LAB");
  EXPECT_EQ(s.Text(40, 3, 36).find("line"), std::string::npos);
}

}  // namespace
