// Reading, creating and saving SETUP.DAT through the setup program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/terminal_host.h"
#include "setup/setup_program.h"
#include "support/session.h"
#include "support/setup_session.h"

namespace {

using testing_support::RunSetupProgram;
using testing_support::ScriptedHost;
using testing_support::SetupFile;
using testing_support::SetupRun;

// Six lines in a fixed order: port, colour word, port number, relist, font number, width. Each
// ends in CR LF, which gives 6 + 7 + 3 + 5 + 3 + 8 = 32 bytes.
const std::string kDefaultFile = "LPT1\r\nCOLOR\r\n1\r\nYES\r\n1\r\nSINGLE\r\n";

// The values the menu shows, each from column 51 to the end of its row.
struct Shown {
  std::string port, relist, font, width;
};

// Pads to the 30 cells from column 51 to column 80, so leftovers of a longer value drawn earlier
// would fail the comparison. The value must not exceed 30 characters, since the unsigned
// subtraction would wrap to a huge count.
std::string ValueCell(const std::string& value) { return value + std::string(30 - value.size(), ' '); }

void ExpectMenuShows(const ScriptedHost& host, const Shown& shown) {
  EXPECT_EQ(host.Row(7, 51), ValueCell(shown.port));
  EXPECT_EQ(host.Row(9, 51), ValueCell(shown.relist));
  EXPECT_EQ(host.Row(11, 51), ValueCell(shown.font));
  EXPECT_EQ(host.Row(13, 51), ValueCell(shown.width));
}

// With no key scripted the run ends in the menu's wait, which shows as an empty exit code. The
// file must already exist by then, and the creation message takes the place of the reading one.
TEST(SetupFile, FirstRunCreatesTheDefaultFileAtOnce) {
  ScriptedHost host;
  const SetupRun run = RunSetupProgram(host);
  EXPECT_EQ(run.exitCode, std::nullopt) << "it waits at the menu";
  ASSERT_EQ(host.FileBytes("SETUP.DAT"), kDefaultFile) << "written before the first key";
  EXPECT_EQ(kDefaultFile.size(), 32u);
  EXPECT_EQ(testing_support::ShownMs(host.Frames(), "NEW FILE CREATED...", 30, 10), 1200);
  EXPECT_EQ(testing_support::ShownMs(host.Frames(), "READING FILE...", 34, 10), 0);
  ExpectMenuShows(host, {"LPT1", "YES", "Draft", "SINGLE"});
}

TEST(SetupFile, LeavingWithSixKeepsTheNewFile) {
  ScriptedHost host;
  host.Keys("6");
  EXPECT_EQ(RunSetupProgram(host).exitCode, 0);
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), kDefaultFile);
}

TEST(SetupFile, ReadsAndRewritesTheFileWhateverTheCaseOfItsName) {
  ScriptedHost host;
  host.PutFile("setup.dat", SetupFile({"COM2", "COLOR", "4", "NO", "9", "DOUBLE"}));
  host.Keys("15");
  EXPECT_EQ(RunSetupProgram(host).exitCode, 0);
  EXPECT_EQ(host.FileBytes("setup.dat"), SetupFile({"LPT1", "COLOR", "1", "NO", "9", "DOUBLE"}));
  EXPECT_FALSE(std::filesystem::exists(host.Dir() + "/SETUP.DAT")) << "no second file";
}

// One raw file, what the menu makes of it, and the six lines a save then writes. The name also
// becomes the test's suffix, so it must be unique and use only letters, digits and underscores.
// PrintTo makes failure output show that name in place of the raw bytes.
struct HandMadeCase {
  const char* name;
  std::string file;
  Shown shown;
  std::vector<std::string> saved;
  friend void PrintTo(const HandMadeCase& c, std::ostream* os) { *os << c.name; }
};

class HandMadeFile : public ::testing::TestWithParam<HandMadeCase> {};

// Two runs share one host. The first has no keys and stops at the menu, which proves that
// corrections stay in memory. The second starts from the same bytes and saves with key 5 alone, so
// a difference in the result comes from reading and not from a menu change.
TEST_P(HandMadeFile, IsShownAsReadAndSavedWithItsReplacements) {
  const HandMadeCase& k = GetParam();
  ScriptedHost host;
  host.PutFile("SETUP.DAT", k.file);
  EXPECT_EQ(RunSetupProgram(host).exitCode, std::nullopt);
  EXPECT_EQ(testing_support::ShownMs(host.Frames(), "READING FILE...", 34, 10), 900);
  ExpectMenuShows(host, k.shown);
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), k.file) << "reading changes nothing";

  host.Keys("5");
  EXPECT_EQ(RunSetupProgram(host).exitCode, 0);
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), SetupFile(k.saved));
}

std::string File(const std::vector<std::string>& lines) { return SetupFile(lines); }

// Port and colour word are cut to 5 characters: LPT1234 becomes LPT12, and LPT1 with three blanks
// keeps one. The widths here other than DOUBLE end as SINGLE, even the one that begins with
// DOUBLE. Font numbers 0 and 12 fall back to 1, while port number -17 is kept; so the empty file
// saves port number 0 but font 1. In "   5 big" the blank ends the number. The \x1a is the DOS
// end-of-file mark; S is no hex digit, so the escape stops before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandMadeFile,
    ::testing::Values(
        HandMadeCase{
            "defaults", kDefaultFile, {"LPT1", "YES", "Draft", "SINGLE"}, {"LPT1", "COLOR", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"yes_in_lower_case",
                     File({"LPT2", "COLOR", "2", "yes", "2", "DOUBLE"}),
                     {"LPT2", "YES", "Bold", "DOUBLE"},
                     {"LPT2", "COLOR", "2", "YES", "2", "DOUBLE"}},
        HandMadeCase{"triple",
                     File({"COM1", "COLOR", "3", "NO", "3", "TRIPLE"}),
                     {"COM1", "NO", "Double Strike", "SINGLE"},
                     {"COM1", "COLOR", "3", "NO", "3", "SINGLE"}},
        HandMadeCase{"font_0",
                     File({"LPT1", "COLOR", "1", "YES", "0", "SINGLE"}),
                     {"LPT1", "YES", "Draft", "SINGLE"},
                     {"LPT1", "COLOR", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"font_12",
                     File({"LPT1", "COLOR", "1", "YES", "12", "SINGLE"}),
                     {"LPT1", "YES", "Draft", "SINGLE"},
                     {"LPT1", "COLOR", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"font_8_ends_in_a_blank",
                     File({"LPT1", "COLOR", "1", "YES", "8", "SINGLE"}),
                     {"LPT1", "YES", "Double Size/Strike ", "SINGLE"},
                     {"LPT1", "COLOR", "1", "YES", "8", "SINGLE"}},
        HandMadeCase{"seven_character_port",
                     File({"LPT1234", "COLOR", "1", "YES", "1", "SINGLE"}),
                     {"LPT12", "YES", "Draft", "SINGLE"},
                     {"LPT12", "COLOR", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"port_prn",
                     File({"PRN", "COLOR", "1", "YES", "1", "SINGLE"}),
                     {"PRN", "YES", "Draft", "SINGLE"},
                     {"PRN", "COLOR", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"port_with_colon_and_blanks",
                     File({"LPT1:", "COLOR", "1", "YES", "1", "SINGLE   "}),
                     {"LPT1:", "YES", "Draft", "SINGLE"},
                     {"LPT1:", "COLOR", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"port_followed_by_blanks",
                     File({"LPT1   ", "COLOR", "1", "YES", "1", "SINGLE"}),
                     {"LPT1 ", "YES", "Draft", "SINGLE"},
                     {"LPT1 ", "COLOR", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"only_three_lines",
                     File({"COM2", "COLOR", "4"}),
                     {"COM2", "YES", "Draft", "SINGLE"},
                     {"COM2", "COLOR", "4", "YES", "1", "SINGLE"}},
        HandMadeCase{"empty_file", "", {"", "YES", "Draft", "SINGLE"}, {"", "", "0", "YES", "1", "SINGLE"}},
        HandMadeCase{"blank_led_numbers",
                     File({"COM1", "COLOR", "  3", "NO", "   5 big", "DOUBLE"}),
                     {"COM1", "NO", "Double Size", "DOUBLE"},
                     {"COM1", "COLOR", "3", "NO", "5", "DOUBLE"}},
        HandMadeCase{"odd_port_number_kept",
                     File({"LPT1", "COLOR", "-17", "YES", "1", "SINGLE"}),
                     {"LPT1", "YES", "Draft", "SINGLE"},
                     {"LPT1", "COLOR", "-17", "YES", "1", "SINGLE"}},
        HandMadeCase{"colour_word_cut_and_kept",
                     File({"LPT1", "MONOCHROME", "1", "YES", "1", "SINGLE"}),
                     {"LPT1", "YES", "Draft", "SINGLE"},
                     {"LPT1", "MONOC", "1", "YES", "1", "SINGLE"}},
        HandMadeCase{"lines_after_six_dropped",
                     File({"LPT1", "COLOR", "1", "NO", "7", "DOUBLE", "EXTRA", "MORE"}),
                     {"LPT1", "NO", "Double Size + Bold", "DOUBLE"},
                     {"LPT1", "COLOR", "1", "NO", "7", "DOUBLE"}},
        HandMadeCase{"lf_line_ends_and_ctrl_z",
                     "COM2\nCOLOR\n4\nNO\n9\nDOUBLE\n\x1aSINGLE\r\n",
                     {"COM2", "NO", "Dbl Size/Strike + Bold", "DOUBLE"},
                     {"COM2", "COLOR", "4", "NO", "9", "DOUBLE"}},
        HandMadeCase{"long_width_word",
                     File({"LPT1", "COLOR", "1", "YES", "1", "DOUBLE WIDTH LABELS FOR YOU"}),
                     {"LPT1", "YES", "Draft", "SINGLE"},
                     {"LPT1", "COLOR", "1", "YES", "1", "SINGLE"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct BadNumberCase {
  const char* name;
  std::vector<std::string> lines;
  std::string where;
  std::string found;
  friend void PrintTo(const BadNumberCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableNumberLine : public ::testing::TestWithParam<BadNumberCase> {};

// Keys 1 and 5 would change the port and save if the program went past the bad line, so the
// untouched file and the unread script show that it stopped first.
TEST_P(UnreadableNumberLine, StopsWithAReportAndLeavesTheFileUntouched) {
  const BadNumberCase& k = GetParam();
  ScriptedHost host;
  const std::string file = SetupFile(k.lines);
  host.PutFile("SETUP.DAT", file);
  host.Keys("15");
  const SetupRun run = RunSetupProgram(host);
  EXPECT_EQ(run.exitCode, setup::kFailureExitCode);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errorReport.find("SETUP.DAT, " + k.where + ": invalid numeric format: found " + k.found),
            std::string::npos)
      << run.errorReport;
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), file);
  EXPECT_TRUE(host.Frames().empty()) << "it stops before any message";
  EXPECT_EQ(host.Row(21, 31, 37), std::string(7, ' ')) << "no menu";
  EXPECT_FALSE(host.ScriptUsedUp()) << "no key is read";
}

// A line that is present but holds no number stops the program, unlike a missing line, which gets
// a default. So an empty fifth line fails, while a file of only three lines loads. 40000 is above
// 32767, the largest signed 16-bit value. In "  5x big" the x touches the digit and spoils the
// number, where a blank would end it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableNumberLine,
    ::testing::Values(
        BadNumberCase{"port_word", {"LPT1", "COLOR", "one", "YES", "1", "SINGLE"}, "line 3 (port number)", "\"one\""},
        BadNumberCase{"font_word", {"LPT1", "COLOR", "1", "YES", "x5", "SINGLE"}, "line 5 (font number)", "\"x5\""},
        BadNumberCase{"digits_then_letters",
                      {"LPT1", "COLOR", "1", "YES", "  5x big", "SINGLE"},
                      "line 5 (font number)",
                      "\"  5x big\""},
        BadNumberCase{
            "beyond_16_bits", {"LPT1", "COLOR", "40000", "YES", "1", "SINGLE"}, "line 3 (port number)", "\"40000\""},
        BadNumberCase{"lone_sign", {"LPT1", "COLOR", "-", "YES", "1", "SINGLE"}, "line 3 (port number)", "\"-\""},
        BadNumberCase{
            "empty_line", {"LPT1", "COLOR", "", "YES", "1", "SINGLE"}, "line 3 (port number)", "an empty line"},
        BadNumberCase{"blank_line", {"LPT1", "COLOR", "1", "YES", "   ", "SINGLE"}, "line 5 (font number)", "\"   \""},
        BadNumberCase{"blank_last_line", {"LPT1", "COLOR", "1", "YES", ""}, "line 5 (font number)", "an empty line"}),
    [](const auto& test) { return std::string(test.param.name); });

// Files whose writes all fail, as on a full disk.
class UnwritableFiles final : public host::DosFiles {
 public:
  using host::DosFiles::DosFiles;
  // Only the write is replaced, so lookup and reading still work on the real directory. The count
  // lets a test rule out a second attempt.
  bool WriteFile(const std::string&, const std::string&) override {
    ++writes;
    return false;
  }
  int writes = 0;
};

TEST(SetupFile, AFailedSaveIsReportedAndTheOldFileStays) {
  ScriptedHost host;
  const std::string file = SetupFile({"COM1", "COLOR", "3", "yes", "4", "DOUBLE"});
  host.PutFile("SETUP.DAT", file);
  UnwritableFiles files(host.Dir());
  // Console and devices come from the scripted host and only the files from the failing object,
  // which is declared first so that it outlives the bundle.
  host::Host bundle{host.Console(), host, host, host, host, files, host.GetHost().printer};
  host.Keys("125");
  const SetupRun run = RunSetupProgram(bundle);
  EXPECT_EQ(run.exitCode, setup::kFailureExitCode);
  EXPECT_NE(run.errorReport.find("SETUP.DAT could not be written; the settings were NOT saved"), std::string::npos)
      << run.errorReport;
  EXPECT_EQ(files.writes, 1);
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), file);
  EXPECT_EQ(host.Row(21, 30, 47), "SAVING DATA...... ") << "the last dot stands for a written file";
  EXPECT_EQ(host.AttrAt(40, 12), 0x1E) << "stopped at once, not left through the exit";
}

TEST(SetupFile, AFileThatCannotBeCreatedIsReported) {
  ScriptedHost host;
  // A directory under that name cannot be written as a plain file, so creating the settings fails.
  // Key 6 would end a run that went on with exit code 0, which makes a missed failure visible.
  std::filesystem::create_directory(host.Dir() + "/SETUP.DAT");
  host.Keys("6");
  const SetupRun run = RunSetupProgram(host);
  EXPECT_EQ(run.exitCode, setup::kFailureExitCode);
  EXPECT_NE(run.errorReport.find("SETUP.DAT could not be created"), std::string::npos) << run.errorReport;
  EXPECT_EQ(testing_support::ShownMs(host.Frames(), "NEW FILE CREATED...", 30, 10), 0);
  EXPECT_TRUE(std::filesystem::is_directory(host.Dir() + "/SETUP.DAT"));
}

// A clock on which the user ends the program during the first pause of
// a given length.
class InterruptingClock final : public host::Clock {
 public:
  InterruptingClock(host::Clock& inner, int interruptAtMs) : inner_(inner), interruptAtMs_(interruptAtMs) {}
  // The throw comes before the inner clock moves, so the matching pause never starts. Terminated
  // carries 15, the number of SIGTERM. Other lengths pass through unchanged.
  void Delay(int ms) override {
    if (ms == interruptAtMs_) throw host::Terminated{15};
    inner_.Delay(ms);
  }

 private:
  host::Clock& inner_;
  // A pause length in milliseconds, compared with each request; it is not a point in time.
  int interruptAtMs_;
};

// The 400 ms pause falls when three dots are on screen, and the exception leaves RunSetupProgram
// there, so no exit code is returned. A change that wrote or emptied the file before this pause
// would fail here.
TEST(SetupFile, ASaveInterruptedBeforeItsDotsLeavesTheOldFileWhole) {
  ScriptedHost host;
  const std::string file = SetupFile({"LPT2", "COLOR", "2", "NO", "6", "DOUBLE"});
  host.PutFile("SETUP.DAT", file);
  InterruptingClock clock(host, 400);
  host::Host bundle{host.Console(), host, host, clock, host, host.GetHost().files, host.GetHost().printer};
  host.Keys("1345");
  EXPECT_THROW(RunSetupProgram(bundle), host::Terminated);
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), file);
  EXPECT_EQ(host.Row(21, 30, 47), "SAVING DATA...    ");
}

}  // namespace

namespace {

// A read-only SETUP.DAT is refused even to root; an unreadable one is
// replaced by one the label program can read.
TEST(SetupFile, AReadOnlyFileIsNotSavedOver) {
  ScriptedHost host;
  const std::string file = SetupFile({"COM1", "COLOR", "3", "YES", "4", "DOUBLE"});
  host.PutFile("SETUP.DAT", file);
  // Mode bits alone do not stop root from writing, and a rename onto the file needs rights on the
  // directory only, so the refusal has to come from a check of the mode.
  ASSERT_EQ(::chmod((host.Dir() + "/SETUP.DAT").c_str(), 0444), 0);
  host.Keys("15");
  const SetupRun run = RunSetupProgram(host);
  EXPECT_EQ(run.exitCode, setup::kFailureExitCode);
  EXPECT_NE(run.errorReport.find("SETUP.DAT could not be written"), std::string::npos) << run.errorReport;
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), file);
}

// Files that cannot be opened for reading, as a file of mode 0200 is for
// any user but root, who runs this suite in CI.
class UnreadableFiles final : public host::DosFiles {
 public:
  using host::DosFiles::DosFiles;
  // Returns null for each file, whatever its mode, so the test also works for root. Writing is
  // inherited and reaches the disk.
  std::unique_ptr<host::TextFile> OpenText(const std::string&) override { return nullptr; }
};

TEST(SetupFile, AnUnreadableFileIsReplacedByAReadableOne) {
  ScriptedHost host;
  host.PutFile("SETUP.DAT", "secret");
  ASSERT_EQ(::chmod((host.Dir() + "/SETUP.DAT").c_str(), 0200), 0);
  UnreadableFiles files(host.Dir());
  host::Host bundle{host.Console(), host, host, host, host, files, host.GetHost().printer};
  host.Keys("6");
  const SetupRun run = RunSetupProgram(bundle);
  EXPECT_EQ(run.exitCode, 0);
  struct stat st {};
  ASSERT_EQ(::stat((host.Dir() + "/SETUP.DAT").c_str(), &st), 0);
  // Owner read and write must both be set. If the new file took over mode 0200, an ordinary user's
  // next start could not read it either.
  EXPECT_EQ(st.st_mode & 0600, 0600u);
  EXPECT_EQ(host.FileBytes("SETUP.DAT"), SetupFile({"LPT1", "COLOR", "1", "YES", "1", "SINGLE"}));
}

TEST(SetupFile, StartingRemovesWhatAKilledSaveLeftBehind) {
  ScriptedHost host;
  host.PutFile("SETUP.DAT", SetupFile({"LPT1", "COLOR", "1", "YES", "1", "SINGLE"}));
  // The number lies above 4194304, the highest process id limit on Linux, so no running process
  // can match it and the result does not depend on the machine.
  host.PutFile(".SETUP.DAT.999999999.0.tmp", "half");  // beyond any pid Linux gives
  host.Keys("6");
  RunSetupProgram(host);
  EXPECT_FALSE(host.FileBytes(".SETUP.DAT.999999999.0.tmp").has_value());
}

}  // namespace
