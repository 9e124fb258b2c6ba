/*
 * Tests the start of the program, from reading the settings to the first prompt for a label. The
 * StartUp tests run a session and check messages, their display times, tones and mouse driver
 * calls. The Settings cases skip the run and call SetInitialState and ReadSettings on a prepared
 * file. The flags of Session choose whether a mouse driver is present and whether the settings and
 * help files are in place.
 */
#include "core/startup.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace {

using testing_support::Session;
using testing_support::SetupFile;

TEST(StartUp, WithoutSettingsFileShowsTheMessageAndAbortsWithCodeOne) {
  // Neither a mouse driver nor any of the program's files: the missing settings file must stop the
  // start before anything else is reported.
  Session s(false, false);
  EXPECT_EQ(s.Run(), 1);
  EXPECT_EQ(s.ShownMs("FILE: SETUP.DAT NOT FOUND!,  RUN SETUP.EXE", 19, 11), 3500);
  ASSERT_EQ(s.host.Tones().size(), 1u);
  EXPECT_EQ(s.host.Tones()[0].hz, 200);
  EXPECT_EQ(s.host.Tones()[0].ms, 300);
  // The 300 ms tone and the 3500 ms message pause make up the whole run.
  EXPECT_EQ(s.host.NowMs(), 3800);
  EXPECT_EQ(s.Text(1, 1, 19), "PROGRAM ABORTED... ");
  EXPECT_EQ(s.host.AttrAt(1, 1), 0x07);
  EXPECT_EQ(s.host.AttrAt(40, 11), 0x07) << "the message is cleared away";
  EXPECT_EQ(s.Text(1, 11, 80), std::string(80, ' '));
  EXPECT_EQ(s.host.Console().CursorRow(), 3) << "one empty line follows";
  // The abort comes before the mouse step, so the driver is not reset.
  EXPECT_EQ(s.host.MouseCalls(0), 0);
}

TEST(StartUp, FindsTheSettingsFileWhateverItsCase) {
  Session s(false, false);
  s.host.PutFile("setup.dat", SetupFile(testing_support::kDefaultSetup));
  EXPECT_EQ(s.Run(), std::nullopt) << "it runs on and asks for a label";
  EXPECT_EQ(s.Text(3, 24, 60), "   Press ENTER -OR- Enter Label To Retrieve (Without .LAB): ");
}

struct SettingsCase {
  const char* name;
  std::string file;
  // Five characters are kept at most: "LPT1234" gives "LPT12".
  std::string port;
  // YES on the fourth line sets it; "yes" or a missing line gives false.
  bool relist;
  // A font number from 1 to 9 becomes an index one lower, so "9" gives 8 and "   5 big" gives 4;
  // "10", "0", "-3" and "five" fall back to 0.
  int fontIndex;
  // DOUBLE on the sixth line sets it; "double" and "DOUBLEDOUBLEX" do not.
  bool twoColumns;
  friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
};

class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, AreReadAndDerived) {
  const SettingsCase& k = GetParam();
  Session s;
  // Replaces the settings file the session starts with, so each row supplies the whole file.
  s.host.PutFile("SETUP.DAT", k.file);
  pronset::SetInitialState(s.program);
  pronset::ReadSettings(s.program);
  EXPECT_EQ(s.program.Settings.PortName, k.port);
  EXPECT_EQ(s.program.Settings.RelistAfterLoad, k.relist);
  EXPECT_EQ(s.program.PrintOptions.FontIndex, k.fontIndex);
  EXPECT_EQ(s.program.PrintOptions.TwoColumns, k.twoColumns);
}

// Lets a row be written as a braced list of lines.
std::string File(std::vector<std::string> lines) { return SetupFile(lines); }

// The last row ends its lines with LF alone and has a word after the Ctrl-Z byte, which must not
// count: DOUBLE still holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, Settings,
    ::testing::Values(
        SettingsCase{"defaults", File({"LPT1", "COLOR", "1", "YES", "1", "SINGLE"}), "LPT1", true, 0, false},
        SettingsCase{"font_9_double", File({"COM2", "COLOR", "4", "NO", "9", "DOUBLE"}), "COM2", false, 8, true},
        SettingsCase{"font_10", File({"LPT1", "COLOR", "1", "YES", "10", "SINGLE"}), "LPT1", true, 0, false},
        SettingsCase{"font_0", File({"LPT1", "COLOR", "1", "YES", "0", "SINGLE"}), "LPT1", true, 0, false},
        SettingsCase{"font_minus_3", File({"LPT1", "COLOR", "1", "YES", "-3", "SINGLE"}), "LPT1", true, 0, false},
        SettingsCase{"font_word", File({"LPT1", "COLOR", "1", "YES", "five", "DOUBLE"}), "LPT1", true, 0, true},
        SettingsCase{"font_blank_led", File({"LPT1", "COLOR", "1", "YES", "   5 big", "DOUBLE"}), "LPT1", true, 4,
                     true},
        SettingsCase{"font_blank_line", File({"LPT1", "COLOR", "1", "YES", "", "DOUBLE"}), "LPT1", true, 0, true},
        SettingsCase{"seven_char_port", File({"LPT1234", "COLOR", "1", "YES", "2", "SINGLE"}), "LPT12", true, 1, false},
        SettingsCase{"lower_case_words", File({"lpt1", "COLOR", "1", "yes", "3", "double"}), "lpt1", false, 2, false},
        SettingsCase{"only_first_line", File({"LPT2"}), "LPT2", false, 0, false},
        SettingsCase{"empty_file", "", "", false, 0, false},
        SettingsCase{"long_width_word", File({"LPT1", "COLOR", "1", "YES", "6", "DOUBLEDOUBLEX"}), "LPT1", true, 5,
                     false},
        SettingsCase{"lf_only_and_ctrl_z", "COM1\nCOLOR\n3\nYES\n7\nDOUBLE\n\x1aSINGLE", "COM1", true, 6, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StartUp, ReportsAMissingHelpFileUntilTheMouseStepClearsTheScreen) {
  Session s(false, false);
  s.host.PutFile("SETUP.DAT", SetupFile(testing_support::kDefaultSetup));
  EXPECT_EQ(s.Run(), std::nullopt);
  // The help message stays through its own 2200 ms and the 2600 ms of the mouse message, until the
  // screen is cleared.
  EXPECT_EQ(s.ShownMs("FILE: PRONSET4.HLP NOT FOUND!", 24, 9), 2200 + 2600);
  EXPECT_EQ(s.ShownMs("MOUSE: No Mouse Driver Installed/Found...", 16, 13), 2600);
  EXPECT_FALSE(s.program.HelpFilePresent);
  EXPECT_EQ(s.Text(24, 9, 29), std::string(29, ' '));
}

TEST(StartUp, ReportsTheMouseDriverAndResetsIt) {
  Session s(true);
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.ShownMs("MOUSE: Mouse Driver Installed...", 24, 13), 2500);
  EXPECT_TRUE(s.program.MousePresent);
  EXPECT_TRUE(s.program.HelpFilePresent);
  EXPECT_EQ(s.program.HelpFile, "PRONSET4.HLP");
  // Driver function 0 is the reset, and it must run just once.
  EXPECT_EQ(s.host.MouseCalls(0), 1);
  ASSERT_GE(s.host.Tones().size(), 1u);
  EXPECT_EQ(s.host.Tones()[0].hz, 800) << "a high click, no error tone";
}

TEST(StartUp, WithoutMouseTheWholeRunIsKeyboardOnly) {
  Session s(false);
  s.ToMainMenu();
  s.host.Keys("U");
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_FALSE(s.program.MousePresent);
  for (std::uint16_t f = 0; f < 4; ++f) EXPECT_EQ(s.host.MouseCalls(f), 0) << "driver function " << f;
}

TEST(StartUp, DrawsTheDesktopAndAsksForALabelToRetrieve) {
  Session s;
  EXPECT_EQ(s.Run(), std::nullopt);
  // The literal is split after \xdc because the E that follows is a hex digit and would be read
  // into the escape.
  EXPECT_EQ(s.Text(34, 1, 13),
            "P\xdcR\xdcO\xdcN\xdcS\xdc"
            "E\xdcT");
  EXPECT_EQ(s.Text(3, 12, 33), " FONT   : Draft Mode             ");
  EXPECT_EQ(s.Text(3, 16, 15), " FILE   : NONE ");
  EXPECT_EQ(s.host.AttrAt(36, 17), 0x00) << "settings shadow";
  EXPECT_EQ(s.host.AttrAt(76, 22), 0x00) << "list shadow";
  EXPECT_EQ(s.Text(13, 19, 12), "The  Pronset");
  EXPECT_EQ(s.host.AttrAt(13, 19), 0x74) << "title panel red on light grey";
  EXPECT_EQ(s.host.AttrAt(36, 22), 0x00) << "title shadow";
  EXPECT_EQ(s.Text(51, 21, 11), "PAGE 1 of 0") << "the empty directory is listed";
  // The 1 counts the empty first entry, written as the blank line, so a directory without labels
  // does not store a zero.
  EXPECT_EQ(s.host.FileBytes("LABEL.DAT"), "1\r\n\r\n");
  EXPECT_EQ(s.Text(3, 24, 60), "   Press ENTER -OR- Enter Label To Retrieve (Without .LAB): ");
  // The prompt begins at column 3 and is 60 characters long, which puts the cursor at 63.
  EXPECT_EQ(s.host.Console().CursorColumn(), 63) << "the name is typed after the prompt";
  EXPECT_EQ(s.host.Console().CursorRow(), 24);
}

}  // namespace
