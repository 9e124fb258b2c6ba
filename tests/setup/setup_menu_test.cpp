// The setup program's screens, its menu keys and its ways out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/session.h"
#include "support/setup_session.h"

namespace {

using testing_support::Frame;
using testing_support::FrameText;
using testing_support::RunSetupProgram;
using testing_support::ScriptedHost;
using testing_support::SetupFile;

// A text attribute holds the background in its high half and the foreground in its low half: 0x1E
// is background 1, blue, with foreground 14, yellow.
constexpr std::uint8_t kYellowOnBlue = 0x1E;
// Background 0 and foreground 7, the look of the screen once the program has ended.
constexpr std::uint8_t kGreyOnBlack = 0x07;

// The byte 0xDC is the lower half block of code page 437. Screen rows are compared as such single
// bytes, so one byte is one column.
std::string HalfBlocks(std::size_t n) { return std::string(n, '\xdc'); }

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The first pause during which `text` stood at (column, row).
const Frame* FirstFrameShowing(const ScriptedHost& host, const std::string& text, int column, int row) {
  // Frames are searched in the order they were taken, and just as many columns as the text has are
  // compared. What follows does not matter: "SAVING DATA..." also matches the later frame with
  // seven dots, but the earlier one is returned.
  for (const Frame& f : host.Frames()) {
    if (FrameText(f, column, row, static_cast<int>(text.size())) == text) return &f;
  }
  // No pause showed the text. Callers either assert against this before using the frame or expect
  // it, as the exits without a save do.
  return nullptr;
}

// A host at the menu of a file with these lines.
void StartWith(ScriptedHost& host, const std::vector<std::string>& lines) {
  // This only puts the file in place. Nothing runs until RunSetupProgram is called, so a test can
  // still queue its keys in between.
  host.PutFile("SETUP.DAT", SetupFile(lines));
}

TEST(SetupScreen, TitleStripsOnRowsOneAndTwentyFive) {
  ScriptedHost host;
  StartWith(host, testing_support::kDefaultSetup);
  // Without any keys the program gets as far as the menu and waits there, so the run ends with no
  // exit code and the screen can be examined as it stands.
  EXPECT_EQ(RunSetupProgram(host).exitCode, std::nullopt);
  // The parts add up to 80 columns: 1 + 4 + 5 + 24 + 13 + 22 + 6 + 4 + 1. The literal is broken
  // before the E because a \x escape takes in every hex digit that follows, and \xdcE would be
  // read as one number.
  EXPECT_EQ(host.Row(1), " " + HalfBlocks(4) + "v 4.8" + HalfBlocks(24) +
                             "P\xdcR\xdcO\xdcN\xdcS\xdc"
                             "E\xdcT" +
                             HalfBlocks(22) + "SET-UP" + HalfBlocks(4) + " ");
  EXPECT_EQ(host.Row(25), " " + HalfBlocks(78) + " ");
  // Both column bounds are counted from 1 and included: 35 to 47 are the 13 columns of the name,
  // after the 34 that stand before it.
  EXPECT_EQ(host.Row(1, 35, 47),
            "P\xdcR\xdcO\xdcN\xdcS\xdc"
            "E\xdcT");
  EXPECT_EQ(host.Row(1, 70, 75), "SET-UP");
}

TEST(SetupScreen, ReadingTheFileShowsItsMessageOnTheTitleScreen) {
  ScriptedHost host;
  StartWith(host, testing_support::kDefaultSetup);
  EXPECT_EQ(RunSetupProgram(host).exitCode, std::nullopt);
  // A frame is the screen as it stood during one pause. This must be an ASSERT, since the next
  // line takes the first frame and there might be none.
  ASSERT_EQ(host.Frames().size(), 1u);
  const Frame& reading = host.Frames()[0];
  EXPECT_EQ(reading.lengthMs, 900);
  EXPECT_EQ(FrameText(reading, 1, 10, 80), Blanks(33) + "READING FILE..." + Blanks(32));
  EXPECT_EQ(FrameText(reading, 1, 7, 80), Blanks(80)) << "the menu comes after the message";
  // The cell array counts from 0 while FrameText counts from 1: [9][33] is row 10, column 34, the
  // first letter of the message.
  EXPECT_EQ(reading.screen[9][33].attr, kYellowOnBlue);
}

TEST(SetupScreen, MenuRowsWithEveryValueFromColumn51) {
  ScriptedHost host;
  // The lines are port name, colour, port number, relist, font number and width. The menu shows
  // the font by its name, here number 9, and shows neither the colour nor the port number.
  StartWith(host, {"COM2", "COLOR", "4", "NO", "9", "DOUBLE"});
  EXPECT_EQ(RunSetupProgram(host).exitCode, std::nullopt);
  const std::string rule(68, '_');
  // Each text is a full row of 80 columns, so leftovers beside a value fail too. The labels end in
  // column 50, which puts the values at 51: "COM2" and 26 blanks fill the last 30 columns.
  const struct {
    int row;
    std::string text;
  } rows[] = {
      {5, Blanks(6) + rule + Blanks(6)},
      {7, Blanks(8) + "1) Printer Port ------------------------> COM2" + Blanks(26)},
      {9, Blanks(8) + "2) Relist Labels After Selecting LOAD --> NO" + Blanks(28)},
      {11, Blanks(8) + "3) Default FONT ------------------------> Dbl Size/Strike + Bold" + Blanks(8)},
      {13, Blanks(8) + "4) Default WIDTH -----------------------> DOUBLE" + Blanks(24)},
      {15, Blanks(8) + "5) EXIT (SAVE DATA)" + Blanks(53)},
      {17, Blanks(8) + "6) EXIT (NO SAVE)" + Blanks(55)},
      {18, Blanks(6) + rule + Blanks(6)},
      {21, Blanks(30) + "Which: " + Blanks(43)},
  };
  for (const auto& r : rows) EXPECT_EQ(host.Row(r.row), r.text) << "row " << r.row;
  // Together with the nine rows above these make up rows 2 to 24. Rows 1 and 25 hold the strips,
  // which have their own test.
  for (int row : {2, 3, 4, 6, 8, 10, 12, 14, 16, 19, 20, 22, 23, 24}) {
    EXPECT_EQ(host.Row(row), Blanks(80)) << "row " << row;
  }
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // An ASSERT stops at the first wrong cell; an EXPECT could report all 2000 of them.
      ASSERT_EQ(host.AttrAt(column, row), kYellowOnBlue) << "column " << column << " row " << row;
    }
  }
  // The prompt has 30 blanks and the 7 characters of "Which: " before it ends, so the cursor waits
  // in column 38.
  EXPECT_EQ(host.Console().CursorColumn(), 38);
  EXPECT_EQ(host.Console().CursorRow(), 21);
}

// One run of the menu: the lines of the file at the start, the keys pressed before the save, the
// four values then on the screen, and the lines expected in the file afterwards.
struct KeyCase {
  const char* name;
  std::vector<std::string> file;
  std::string keys;
  std::string port, relist, font, width;
  std::vector<std::string> saved;
  // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
  // the bytes of the struct.
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class MenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MenuKeys, StepTheValuesThatASaveWrites) {
  const KeyCase& k = GetParam();
  ScriptedHost host;
  StartWith(host, k.file);
  // The "5" saves and ends the program, so the cases list only the keys before it.
  host.Keys(k.keys + "5");
  EXPECT_EQ(RunSetupProgram(host).exitCode, 0);
  // The values are read from the pause during the save, because the screen is cleared before the
  // program ends.
  const Frame* saving = FirstFrameShowing(host, "SAVING DATA...", 30, 21);
  ASSERT_NE(saving, nullptr);
  // All 30 columns up to the edge are compared, so a short value must wipe out a longer one:
  // "Draft" after "Dbl Size/Strike + Bold" would otherwise leave 17 old characters. An expected
  // value may not be longer than 30, or the unsigned subtraction wraps round.
  EXPECT_EQ(FrameText(*saving, 51, 7, 30), k.port + Blanks(30 - k.port.size()));
  EXPECT_EQ(FrameText(*saving, 51, 9, 30), k.relist + Blanks(30 - k.relist.size()));
  EXPECT_EQ(FrameText(*saving, 51, 11, 30), k.font + Blanks(30 - k.font.size()));
  EXPECT_EQ(FrameText(*saving, 51, 13, 30), k.width + Blanks(30 - k.width.size()));
  // The whole file is compared byte for byte, so lines that no key changes, such as the colour,
  // must come through the save too.
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), SetupFile(k.saved));
}

// As the cases below bear out, these are LPT1, COLOR, 1, YES, 1 and SINGLE.
const std::vector<std::string> kDefaults = testing_support::kDefaultSetup;

// The port steps by its number and not by its name: COM1 with number 1 becomes LPT2. After 4 comes
// 1, and 32767 also goes to 1. A number still below 1 after the step leaves the name alone, so PRN
// with -5 is saved as PRN with -4. The font runs from 1 to 9 and then back to 1; a 0 counts as 1,
// so one step gives 2. Relist and width switch between two values. Keys that are no choice, put
// between the others, change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    ::testing::Values(
        KeyCase{"port_once",
                kDefaults,
                "1",
                "LPT2",
                "YES",
                "Draft",
                "SINGLE",
                {"LPT2", "COLOR", "2", "YES", "1", "SINGLE"}},
        KeyCase{"port_twice",
                kDefaults,
                "11",
                "COM1",
                "YES",
                "Draft",
                "SINGLE",
                {"COM1", "COLOR", "3", "YES", "1", "SINGLE"}},
        KeyCase{"port_three_times",
                kDefaults,
                "111",
                "COM2",
                "YES",
                "Draft",
                "SINGLE",
                {"COM2", "COLOR", "4", "YES", "1", "SINGLE"}},
        KeyCase{"port_four_times", kDefaults, "1111", "LPT1", "YES", "Draft", "SINGLE", kDefaults},
        KeyCase{"port_steps_by_number",
                {"COM1", "COLOR", "1", "YES", "1", "SINGLE"},
                "1",
                "LPT2",
                "YES",
                "Draft",
                "SINGLE",
                {"LPT2", "COLOR", "2", "YES", "1", "SINGLE"}},
        KeyCase{"port_number_0",
                {"PRN", "COLOR", "0", "YES", "1", "SINGLE"},
                "1",
                "LPT1",
                "YES",
                "Draft",
                "SINGLE",
                kDefaults},
        KeyCase{"port_number_below_0_keeps_the_name",
                {"PRN", "COLOR", "-5", "YES", "1", "SINGLE"},
                "1",
                "PRN",
                "YES",
                "Draft",
                "SINGLE",
                {"PRN", "COLOR", "-4", "YES", "1", "SINGLE"}},
        KeyCase{"port_number_above_4",
                {"PRN", "COLOR", "32767", "YES", "1", "SINGLE"},
                "1",
                "LPT1",
                "YES",
                "Draft",
                "SINGLE",
                kDefaults},
        KeyCase{
            "font_once", kDefaults, "3", "LPT1", "YES", "Bold", "SINGLE", {"LPT1", "COLOR", "1", "YES", "2", "SINGLE"}},
        KeyCase{"font_eight_times",
                kDefaults,
                "33333333",
                "LPT1",
                "YES",
                "Dbl Size/Strike + Bold",
                "SINGLE",
                {"LPT1", "COLOR", "1", "YES", "9", "SINGLE"}},
        KeyCase{"font_nine_times", kDefaults, "333333333", "LPT1", "YES", "Draft", "SINGLE", kDefaults},
        KeyCase{"font_0_then_once",
                {"LPT1", "COLOR", "1", "YES", "0", "SINGLE"},
                "3",
                "LPT1",
                "YES",
                "Bold",
                "SINGLE",
                {"LPT1", "COLOR", "1", "YES", "2", "SINGLE"}},
        KeyCase{"relist_once",
                kDefaults,
                "2",
                "LPT1",
                "NO",
                "Draft",
                "SINGLE",
                {"LPT1", "COLOR", "1", "NO", "1", "SINGLE"}},
        KeyCase{"relist_twice", kDefaults, "22", "LPT1", "YES", "Draft", "SINGLE", kDefaults},
        KeyCase{"relist_from_no",
                {"LPT1", "COLOR", "1", "NO", "1", "SINGLE"},
                "2",
                "LPT1",
                "YES",
                "Draft",
                "SINGLE",
                kDefaults},
        KeyCase{"width_once",
                kDefaults,
                "4",
                "LPT1",
                "YES",
                "Draft",
                "DOUBLE",
                {"LPT1", "COLOR", "1", "YES", "1", "DOUBLE"}},
        KeyCase{"width_twice", kDefaults, "44", "LPT1", "YES", "Draft", "SINGLE", kDefaults},
        KeyCase{"all_four",
                {"LPT1", "MONO", "1", "YES", "1", "SINGLE"},
                "1234",
                "LPT2",
                "NO",
                "Bold",
                "DOUBLE",
                {"LPT2", "MONO", "2", "NO", "2", "DOUBLE"}},
        KeyCase{"other_keys_between",
                kDefaults,
                "1x7\x03 \r0"
                "4",
                "LPT2",
                "YES",
                "Draft",
                "DOUBLE",
                {"LPT2", "COLOR", "2", "YES", "1", "DOUBLE"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SetupMenu, KeysOtherThanTheChoicesAreIgnoredWithoutASign) {
  ScriptedHost host;
  StartWith(host, testing_support::kDefaultSetup);
  EXPECT_EQ(RunSetupProgram(host).exitCode, std::nullopt);
  // The cells are copied here, since the second run draws on the same console.
  const host::ScreenCells menu = host.Console().Cells();
  // The host's clock runs on from one run to the next, so the second run is measured as a
  // difference.
  const long before = host.NowMs();

  // Ctrl-C, letters, other digits, Enter, and extended keys whose scan
  // codes are the bytes of "1" and "5" (Alt-N, Alt-B) and of Ctrl-Break.
  host.Keys("\x03q7 0\r\b").Extended(0x31).Extended(0x30).Extended(0x35).Extended(0x00).Extended(0x03);
  EXPECT_EQ(RunSetupProgram(host).exitCode, std::nullopt) << "still waiting for a choice";
  // Every key was read and had no effect. Without this check, keys left unread would pass as
  // ignored.
  EXPECT_TRUE(host.ScriptUsedUp());
  EXPECT_EQ(host.Row(7, 51, 54), "LPT1") << "no scan code was taken for a digit";
  EXPECT_EQ(host.NowMs() - before, 900) << "only the second run's reading pause";
  // The second run read the file again and drew the same menu.
  EXPECT_EQ(host.Console().Cells(), menu);
}

TEST(SetupMenu, SavingShowsTheMessageAndItsFourDots) {
  ScriptedHost host;
  StartWith(host, testing_support::kDefaultSetup);
  host.Keys("5");
  EXPECT_EQ(RunSetupProgram(host).exitCode, 0);
  const auto& frames = host.Frames();
  // The three pauses are the reading of the file, the saving message and the same message with its
  // added dots.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].lengthMs, 400);
  // The message begins in column 30, just where "Which: " began, and the blanks after it complete
  // the row: 29 + 14 + 37 = 80.
  EXPECT_EQ(FrameText(frames[1], 1, 21, 80), Blanks(29) + "SAVING DATA..." + Blanks(37)) << "the prompt is gone";
  EXPECT_EQ(frames[2].lengthMs, 888);
  EXPECT_EQ(FrameText(frames[2], 1, 21, 80), Blanks(29) +
                                                 "SAVING DATA...."
                                                 "..." +
                                                 Blanks(33));
  EXPECT_EQ(FrameText(frames[2], 30, 21, 18), "SAVING DATA.......");
  // Row 21, column 47 is the last of the seven dots: the message starts in column 30 and is 18
  // characters long.
  EXPECT_EQ(frames[2].screen[20][46].attr, kYellowOnBlue);
  EXPECT_EQ(FrameText(frames[2], 51, 7, 4), "LPT1") << "the menu stays behind the message";
  // A save with nothing changed writes the same bytes again.
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), SetupFile(testing_support::kDefaultSetup));
}

struct ExitCase {
  const char* name;
  std::string key;
  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

// Both ways out run through the same test, so they must leave the same file and the same screen.
class LeavingWithoutSaving : public ::testing::TestWithParam<ExitCase> {};

TEST_P(LeavingWithoutSaving, KeepsTheFileAsItWasAndClearsTheScreenInGrey) {
  ScriptedHost host;
  // Lower case, font number 12, an unknown width and a seventh line are unlike anything the saves
  // above write, so a rewrite from the menu's values is easy to tell from a file left alone.
  const std::string file = SetupFile({"lpt1", "COLOR", "1", "yes", "12", "TRIPLE", "EXTRA"});
  host.PutFile("SETUP.DAT", file);
  // The four values are changed first, so there is something to lose. The "5" comes after the
  // exit: a program that went on running would read it and save.
  host.Keys("1234" + GetParam().key + "5");
  EXPECT_EQ(RunSetupProgram(host).exitCode, 0);
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), file);
  EXPECT_FALSE(host.ScriptUsedUp()) << "the key after the exit is never read";
  EXPECT_EQ(FirstFrameShowing(host, "SAVING DATA...", 30, 21), nullptr);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(host.Row(row), Blanks(80)) << "row " << row;
    // The two edge columns stand for the whole row's colour; the text of the row is checked in
    // full.
    EXPECT_EQ(host.AttrAt(1, row), kGreyOnBlack) << "row " << row;
    EXPECT_EQ(host.AttrAt(80, row), kGreyOnBlack) << "row " << row;
  }
  // The console's current attribute must be grey as well, not only the cells already drawn.
  EXPECT_EQ(host.Console().Attr(), kGreyOnBlack);
}

// Escape, byte 0x1B, is to do the same as the "6".
INSTANTIATE_TEST_SUITE_P(Cases, LeavingWithoutSaving, ::testing::Values(ExitCase{"six", "6"}, ExitCase{"esc", "\x1b"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SetupMenu, SavingEndsOnTheGreyScreenWithCodeZero) {
  ScriptedHost host;
  StartWith(host, testing_support::kDefaultSetup);
  // The "4" changes a value, the "5" saves, and the "6" must be left unread because the save
  // already ends the program.
  host.Keys(
      "4"
      "5"
      "6");
  EXPECT_EQ(RunSetupProgram(host).exitCode, 0);
  EXPECT_FALSE(host.ScriptUsedUp()) << "the program ends after the save";
  EXPECT_EQ(host.Row(21), Blanks(80));
  EXPECT_EQ(host.AttrAt(40, 21), kGreyOnBlack);
  // The clock starts at 0, so the three pauses account for the whole run, 2188 ms. Clearing the
  // screen adds none.
  EXPECT_EQ(host.NowMs(), 900 + 400 + 888);
}

}  // namespace
