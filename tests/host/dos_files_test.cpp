/*
 * Checks file access by DOS names over a directory whose names may differ in case, length and
 * encoding. A typed name is turned into capitals of eight plus three characters, or refused, and
 * then matched to a plain file on disk; opening, writing, deleting and searching all go by that
 * match. Writes go through a temporary file, so a failed one leaves the old file whole, and
 * leftovers of dead writers can be cleared by the process number in their names. The tests set up
 * the disk with ordinary calls and afterwards compare contents, modes and the full listing, hidden
 * names included.
 */
#include "host/dos_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The working directory lies one level below the temporary root, so that tests can put files
// beside it and see whether a name such as "../x" reaches them.
class DosFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dosfiles_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    work_ = root_ + "/work";
    ASSERT_EQ(::mkdir(work_.c_str(), 0755), 0);
  }
  void TearDown() override {
    // Taking an error code keeps remove_all from throwing when something cannot be removed.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A failed check here ends only this helper, not the test that called it, though the test is
  // still marked as failed.
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
  }
  // Returns an empty string for a missing file too, so tests that care also check the listing or
  // FileExists.
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every name in the working directory, hidden ones included.
  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) names.insert(entry.path().filename().string());
    return names;
  }
  // Takes the name as it stands on disk, in UTF-8 and in its own case; no DOS rule is applied.
  std::string InWork(const std::string& diskName) const { return work_ + "/" + diskName; }

  // All lines of a file opened through DosFiles.
  static std::vector<std::string> ReadLines(DosFiles& files, const std::string& name) {
    // A file that cannot be opened yields a marker line, which makes a failed comparison readable,
    // and the limit of 1000 lines ends the loop if the reader never reports its end.
    std::vector<std::string> lines;
    auto file = files.OpenText(name);
    if (!file) return {"<cannot open>"};
    while (!file->Reader().AtEnd() && lines.size() < 1000) lines.push_back(file->Reader().ReadLine(100000));
    return lines;
  }

  std::string root_;
  std::string work_;
};

TEST(DosFilesNameTest, DosName) {
  struct NameCase {
    std::string name;
    std::optional<std::string> dos;
  };
  // The base is cut to eight characters and the extension to three, so "verylongname.label" gives
  // VERYLONG.LAB. Names are code page 437 bytes, not UTF-8. The s suffix is needed where a name
  // holds a zero byte, since a plain literal would end there.
  const std::vector<NameCase> cases = {
      {"smith.lab", "SMITH.LAB"},
      {"verylongname.label", "VERYLONG.LAB"},
      {"SETUP.DAT", "SETUP.DAT"},
      {"MiXeD.LaB", "MIXED.LAB"},
      {"noext", "NOEXT"},
      {"ninechars", "NINECHAR"},
      {"trail.", "TRAIL"},
      // One dot at most: a second dot, as in a typed "SETUP.DAT" with ".LAB"
      // added, names no file.
      {"a.b.c", std::nullopt},
      {"a..b", std::nullopt},
      {"x.tar.gz", std::nullopt},
      {"SETUP.DAT.LAB", std::nullopt},
      {"PRONSET4.HLP.LAB", std::nullopt},
      // The wildcards stand for names only in a search.
      {"*.LAB", std::nullopt},
      {"*", std::nullopt},
      {"SM?TH.LAB", std::nullopt},
      {"A.L*", std::nullopt},
      {"my file.txt", "MY FILE.TXT"},
      {"\x82t\x82.\xe1z", "\x90T\x90.\xe1Z"},   // é is É; ß has no capital
      {"\x83\x84\xa4.\x87", "A\x8e\xa5.\x80"},  // âäñ.ç: AÄÑ.Ç
      {"{az}~.@z[", "{AZ}~.@Z["},
      {"", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {".profile", std::nullopt},
      {"../x", std::nullopt},
      {"a/b", std::nullopt},
      {"a\\b", std::nullopt},
      {"..\\x", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"x\0y"s, std::nullopt},
      {"\0"s, std::nullopt},
  };
  for (const auto& c : cases) {
    // PrintToString shows control and zero bytes as escapes, so a failing name can be read.
    EXPECT_EQ(DosFiles::DosName(c.name), c.dos) << "name: " << testing::PrintToString(c.name);
  }
}

TEST_F(DosFilesTest, ResolvesWithoutRegardToCase) {
  for (const std::string name : {"setup.dat", "SMITH.LAB", "Smith.lab", "smith.lab", "\xc3\xa9.lab", "longfilename.txt",
                                 "a.b.c", "trail.", "noext", "my file.txt", ".hidden", "\xff\xfe.lab"}) {
    // Each file holds its own disk name, so the line read back below tells which of several
    // similar files was opened.
    Put(InWork(name), name + "\r\n");
  }
  ASSERT_EQ(::mkdir(InWork("dir.lab").c_str(), 0755), 0);
  // This link leads to a plain file in the same directory and the next one to a file outside; both
  // are refused because they are links, wherever they lead.
  ASSERT_EQ(::symlink("setup.dat", InWork("link.lab").c_str()), 0);
  Put(root_ + "/outside.lab", "outside\r\n");
  ASSERT_EQ(::symlink("../outside.lab", InWork("out.lab").c_str()), 0);

  struct ResolveCase {
    std::string name;
    std::optional<std::string> disk;
  };
  // "sMITH.lab" has no exact match but three candidates; capitals sort before small letters, so
  // SMITH.LAB is taken. "LONGFILE.TXT" finds nothing although longfilename.txt would be cut to it,
  // because a disk name has to fit eight plus three itself. A typed name is cut, a disk name is
  // not.
  const std::vector<ResolveCase> cases = {
      {"SETUP.DAT", "setup.dat"},
      {"setup.dat", "setup.dat"},
      {"Setup.Dat", "setup.dat"},
      {"setup.data", "setup.dat"},  // the extension is cut to three
      {"setupfile.dat", std::nullopt},
      {"smith.lab", "smith.lab"},  // an exact match wins
      {"Smith.lab", "Smith.lab"},
      {"SMITH.LAB", "SMITH.LAB"},
      {"sMITH.lab", "SMITH.LAB"},  // otherwise the smallest name
      {"\x82.lab", "\xc3\xa9.lab"},
      {"\x82.LAB", "\xc3\xa9.lab"},
      {"\x90.lab", "\xc3\xa9.lab"},  // é in capitals is É
      {"noext", "noext"},
      {"NOEXT.", "noext"},
      {"my file.txt", "my file.txt"},
      {"longfilename.txt", std::nullopt},  // does not fit 8.3 on disk
      {"LONGFILE.TXT", std::nullopt},
      {"a.b.c", std::nullopt},
      {"a.b", std::nullopt},
      {"trail", std::nullopt},
      {"dir.lab", std::nullopt},   // a directory is not a file
      {"link.lab", std::nullopt},  // nor is a symlink
      {"out.lab", std::nullopt},
      {"missing.lab", std::nullopt},
  };
  DosFiles files(work_);
  for (const auto& c : cases) {
    const std::string name = testing::PrintToString(c.name);
    EXPECT_EQ(files.Resolve(c.name), c.disk) << name;
    EXPECT_EQ(files.FileExists(c.name), c.disk.has_value()) << name;
    if (c.disk) {
      // The single line must be the disk name, which proves that OpenText chose the same file as
      // Resolve.
      EXPECT_EQ(ReadLines(files, c.name), std::vector<std::string>{*c.disk}) << name;
    } else {
      EXPECT_EQ(files.OpenText(c.name), nullptr) << name;
    }
  }
}

TEST_F(DosFilesTest, RefusedNamesReachNothing) {
  // Both cases exist outside, as a name turned into capitals on the way would reach X instead of
  // x.
  Put(root_ + "/x", "outside");
  Put(root_ + "/X", "outside");
  ASSERT_EQ(::mkdir(InWork("a").c_str(), 0755), 0);
  Put(InWork("a/b"), "inside a subdirectory");
  // A file x in the working directory matters for the name "x\0": a C call would stop at the zero
  // byte and find it.
  Put(InWork("x"), "x");
  const auto before = Listing();

  DosFiles files(work_);
  for (const std::string& name :
       {"../x"s, "../X"s, "a/b"s, "A/B"s, "a\\b"s, "/etc/passwd"s, "x\0y"s, "x\0"s, ""s, "."s, ".."s, "./x"s}) {
    const std::string shown = testing::PrintToString(name);
    EXPECT_EQ(files.Resolve(name), std::nullopt) << shown;
    EXPECT_FALSE(files.FileExists(name)) << shown;
    EXPECT_EQ(files.OpenText(name), nullptr) << shown;
    // Refusing only to find these names is not enough; the writing calls could otherwise create a
    // file, so they are tried too and the listing is compared afterwards.
    EXPECT_FALSE(files.WriteFile(name, "written")) << shown;
    EXPECT_FALSE(files.WriteTextLines(name, {"written"})) << shown;
    EXPECT_FALSE(files.DeleteFile(name)) << shown;
  }
  EXPECT_EQ(Listing(), before);
  EXPECT_EQ(Get(root_ + "/x"), "outside");
  EXPECT_EQ(Get(root_ + "/X"), "outside");
  EXPECT_EQ(Get(InWork("a/b")), "inside a subdirectory");
  EXPECT_EQ(Get(InWork("x")), "x");
}

// Accented letters are matched through the code page's capitals: a label
// saved as müller before is found as MÜLLER, and saving it again replaces
// it rather than making a second file beside it.
TEST_F(DosFilesTest, AccentedNamesAreFoundWhateverTheirCase) {
  Put(InWork("M\xc3\xbcLLER.LAB"), "old\r\n");        // MüLLER.LAB
  Put(InWork("\xc3\xa5ngstr\xc3\xb6.lab"), "x\r\n");  // ångströ.lab
  DosFiles files(work_);
  // Bytes 0x81 and 0x9A are ü and Ü. All four spellings have the same capitals as the file on
  // disk, where the ü is small and the other letters are capitals.
  for (const std::string name : {"M\x9aLLER.LAB", "m\x81ller.lab", "M\x81LLER.LAB", "m\x9aller.Lab"}) {
    EXPECT_EQ(files.Resolve(name), "M\xc3\xbcLLER.LAB") << testing::PrintToString(name);
  }
  EXPECT_EQ(files.Resolve("\x8fNGSTR\x99.LAB"), "\xc3\xa5ngstr\xc3\xb6.lab");
  EXPECT_EQ(files.Resolve("MULLER.LAB"), std::nullopt) << "ü has a capital of its own";

  ASSERT_TRUE(files.WriteFile("M\x9aLLER.LAB", "new\r\n"));
  // The write keeps the disk name with its small ü, and the listing below shows that no second
  // file with Ü appeared.
  EXPECT_EQ(Get(InWork("M\xc3\xbcLLER.LAB")), "new\r\n");
  EXPECT_EQ(Listing(), (std::set<std::string>{"M\xc3\xbcLLER.LAB", "\xc3\xa5ngstr\xc3\xb6.lab"}));

  std::set<std::string> found;
  // A search gives DOS names in capitals and in the code page, not the names on disk. The empty
  // string marks its end.
  for (std::string name = files.FindFirst("*.LAB"); !name.empty(); name = files.FindNext()) found.insert(name);
  EXPECT_EQ(found, (std::set<std::string>{"M\x9aLLER.LAB", "\x8fNGSTR\x99.LAB"}));
  EXPECT_EQ(files.FindFirst("m\x81*.lab"), "M\x9aLLER.LAB");
}

TEST_F(DosFilesTest, NewFilesAreCreatedWithTheirDosName) {
  struct NewCase {
    std::string name;
    std::string disk;
  };
  // A new file has no disk name to keep, so it gets its DOS name in UTF-8: byte 0x82 is é, its
  // capital É is stored as two bytes.
  const std::vector<NewCase> cases = {
      {"new.lab", "NEW.LAB"},
      {"verylongname.label", "VERYLONG.LAB"},
      {"\x82t\x82.txt", "\xc3\x89T\xc3\x89.TXT"},  // été: ÉTÉ
      {"m\x83\x85x", "MAAX"},                      // mâàx: â and à have no capital of their own
      {"Mixed", "MIXED"},
      {"trail.", "TRAIL"},
  };
  DosFiles files(work_);
  std::set<std::string> expected;
  for (const auto& c : cases) {
    // The closing 0x1A is written as given, but reading text stops at it, so the file holds the
    // byte while ReadLines gives one line.
    const std::string bytes = "contents of " + c.name + "\r\n\x1A";
    ASSERT_TRUE(files.WriteFile(c.name, bytes)) << c.name;
    expected.insert(c.disk);
    EXPECT_EQ(Get(InWork(c.disk)), bytes) << c.name;
    EXPECT_EQ(files.Resolve(c.name), c.disk) << c.name;
    EXPECT_EQ(ReadLines(files, c.name), std::vector<std::string>{"contents of " + c.name}) << c.name;
    struct stat st {};
    ASSERT_EQ(::stat(InWork(c.disk).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
  }
  EXPECT_EQ(Listing(), expected);  // no temporary file is left behind
}

TEST_F(DosFilesTest, ReplacingKeepsTheDiskNameAndMode) {
  Put(InWork("setup.dat"), "a much longer old content\r\n");
  // Mode 0600 differs from what a new file usually gets, so a replacement that failed to copy the
  // mode would be noticed.
  ASSERT_EQ(::chmod(InWork("setup.dat").c_str(), 0600), 0);
  DosFiles files(work_);

  ASSERT_TRUE(files.WriteFile("SETUP.DAT", "new\r\n"));
  EXPECT_EQ(Listing(), std::set<std::string>{"setup.dat"});
  EXPECT_EQ(Get(InWork("setup.dat")), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(InWork("setup.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // Writing nothing leaves an empty file in place rather than removing it, and reading it gives no
  // lines, not one empty line.
  ASSERT_TRUE(files.WriteFile("setup.dat", ""));
  EXPECT_EQ(Get(InWork("setup.dat")), "");
  EXPECT_TRUE(files.FileExists("setup.dat"));
  EXPECT_TRUE(ReadLines(files, "setup.dat").empty());
}

// Chmod'ed before the test: the rule must hold when the suite runs as root,
// who could write and unlink the file anyway.
TEST_F(DosFilesTest, AFileItsOwnerMayNotWriteIsNeitherReplacedNorDeleted) {
  // None of these modes has the owner's write bit; 0555 adds the execute bits to show that they do
  // not count.
  for (const mode_t mode : {0444, 0400, 0000, 0555}) {
    Put(InWork("SMITH.LAB"), "old\r\n");
    ASSERT_EQ(::chmod(InWork("SMITH.LAB").c_str(), mode), 0);
    DosFiles files(work_);
    EXPECT_FALSE(files.WriteFile("smith.lab", "new\r\n")) << std::oct << mode;
    EXPECT_FALSE(files.WriteTextLines("SMITH.LAB", {"new"})) << std::oct << mode;
    // Unix would allow this delete, as it depends on the directory's permissions and not the
    // file's. The refusal therefore has to come from DosFiles.
    EXPECT_FALSE(files.DeleteFile("SMITH.LAB")) << std::oct << mode;
    EXPECT_EQ(Get(InWork("SMITH.LAB")), "old\r\n") << std::oct << mode;
    EXPECT_EQ(Listing(), std::set<std::string>{"SMITH.LAB"}) << "no temporary file left";
    ASSERT_EQ(::chmod(InWork("SMITH.LAB").c_str(), 0644), 0);
    ASSERT_EQ(::unlink(InWork("SMITH.LAB").c_str()), 0);
  }
}

// The owner keeps reading and writing a replaced file, whatever it allowed
// before: setup can replace a SETUP.DAT it could not read with one the
// label program reads.
TEST_F(DosFilesTest, AReplacementKeepsThePermissionsButAlwaysLetsItsOwnerReadAndWrite) {
  struct ModeCase {
    mode_t before, after;
  };
  // The new mode is the old permission bits with 0600 added: 0262 becomes 0662. Bits above 0777
  // are dropped, so 04755 becomes 0755 without its set-user-ID bit.
  for (const ModeCase c : {ModeCase{0640, 0640}, ModeCase{0200, 0600}, ModeCase{0262, 0662}, ModeCase{04755, 0755}}) {
    Put(InWork("SETUP.DAT"), "old");
    ASSERT_EQ(::chmod(InWork("SETUP.DAT").c_str(), c.before), 0);
    DosFiles files(work_);
    ASSERT_TRUE(files.WriteFile("SETUP.DAT", "new")) << std::oct << c.before;
    struct stat st {};
    ASSERT_EQ(::stat(InWork("SETUP.DAT").c_str(), &st), 0);
    // The mask is 07777 rather than 0777, so that a set-user-ID bit left on would be seen.
    EXPECT_EQ(st.st_mode & 07777, c.after) << std::oct << c.before;
    EXPECT_EQ(Get(InWork("SETUP.DAT")), "new");
  }
}

TEST(DosFilesTemporaryName, IsKnownByItsShape) {
  struct NameCase {
    std::string disk;
    std::optional<long> pid;
  };
  // The shape is a dot, a name fitting eight plus three, a process number, a second number and
  // ".tmp". In ".SMITH.LAB.123.tmp" one number is absent, so LAB stands where the process number
  // belongs. Process number 0 is refused, "..1.2.tmp" has an empty name, and "long_name" is one
  // letter over eight.
  const std::vector<NameCase> cases = {
      {".SMITH.LAB.123.0.tmp", 123},
      {".LABEL.DAT.9.17.tmp", 9},
      {".x.1.2.tmp", 1},
      {".SMITH.LAB.123.tmp", std::nullopt},
      {"SMITH.LAB.1.2.tmp", std::nullopt},
      {"..1.2.tmp", std::nullopt},
      {".SMITH.LAB.12a.0.tmp", std::nullopt},
      {".SMITH.LAB.0.0.tmp", std::nullopt},
      {".notes.tmp", std::nullopt},
      {".SMITH.LAB.1.2.tmpx", std::nullopt},
      {".SMITH.LAB.-1.2.tmp", std::nullopt},
      {".smith.lab.5.0.tmp", 5},
      {".long_name.lab.5.0.tmp", std::nullopt},
      {".a.b.c.5.0.tmp", std::nullopt},
  };
  for (const NameCase& c : cases) EXPECT_EQ(DosFiles::TemporaryWriter(c.disk), c.pid) << c.disk;
}

TEST_F(DosFilesTest, RemovesOnlyTheTemporaryFilesOfWritersThatAreGone) {
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  // The child leaves through _exit so that it does not run the exit handlers or flush the buffers
  // it shares with the test program.
  if (gone == 0) ::_exit(0);
  // Until it is waited for, an ended child still holds its process number and would look alive.
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string own = std::to_string(::getpid());
  const std::string dead = std::to_string(gone);
  Put(InWork(".SMITH.LAB." + dead + ".0.tmp"), "half");
  Put(InWork(".SETUP.DAT." + dead + ".3.tmp"), "half");
  // This test's own process is running, so its file counts as still being written and must stay.
  Put(InWork(".JONES.LAB." + own + ".1.tmp"), "being written");
  Put(InWork(".notes." + dead + ".tmp"), "not ours");
  Put(InWork("KEEP." + dead + ".0.tmp"), "not hidden");
  // The name has the right shape and a dead writer, but it is a directory and must stay.
  ASSERT_EQ(::mkdir(InWork(".DIR.LAB." + dead + ".0.tmp").c_str(), 0755), 0);
  Put(InWork("SMITH.LAB"), "label");
  DosFiles files(work_);

  // Two of the six entries are counted: SMITH.LAB and SETUP.DAT under the dead number.
  EXPECT_EQ(files.RemoveStaleTemporaries(), 2);
  EXPECT_EQ(Listing(), (std::set<std::string>{".JONES.LAB." + own + ".1.tmp", ".notes." + dead + ".tmp",
                                              "KEEP." + dead + ".0.tmp", ".DIR.LAB." + dead + ".0.tmp", "SMITH.LAB"}));
}

TEST_F(DosFilesTest, RefusesToReplaceWhatIsNotAFile) {
  Put(root_ + "/outside.lab", "outside");
  ASSERT_EQ(::mkdir(InWork("NEW.LAB").c_str(), 0755), 0);
  // Two things could go wrong with a link: a plain open would write through it to the outside
  // file, and a rename would replace the link itself. The checks at the end cover both.
  ASSERT_EQ(::symlink("../outside.lab", InWork("LINK.LAB").c_str()), 0);
  const auto before = Listing();
  DosFiles files(work_);

  for (const std::string name : {"new.lab", "NEW.LAB", "link.lab", "LINK.LAB"}) {
    EXPECT_FALSE(files.WriteFile(name, "written")) << name;
    EXPECT_FALSE(files.DeleteFile(name)) << name;
  }
  EXPECT_EQ(Listing(), before);
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(InWork("NEW.LAB"))));
  // The directory must still be empty too, so nothing was put inside it under the refused name.
  EXPECT_TRUE(fs::is_empty(InWork("NEW.LAB")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(InWork("LINK.LAB"))));
  EXPECT_EQ(Get(root_ + "/outside.lab"), "outside");
}

// Lets no file grow past `bytes` while it lives, so a write fails part way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Passing the limit normally raises SIGXFSZ, which ends the process. With the signal ignored,
    // the write returns an error instead and DosFiles has to deal with it.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered; the hard one stays, as a process without privileges could
    // not raise it again.
    limit.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // The limit is lifted before the old handler comes back, so the default action cannot meet a
  // lowered limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  // Tests must check this first: without the limit the large writes would succeed.
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool ok_ = false;
};

TEST_F(DosFilesTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string old = "old content\r\n";
  Put(InWork("old.lab"), old);
  const std::string big(100000, 'x');
  DosFiles files(work_);
  {
    // The braces end the limit before the checks. The 100000 bytes pass 4096, so each write fails
    // part way, with some bytes already in the temporary file.
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.ok());
    EXPECT_FALSE(files.WriteFile("OLD.LAB", big));
    // No such file existed before, and the listing below shows that a failed write does not leave
    // a partial one.
    EXPECT_FALSE(files.WriteFile("other.lab", big));
    EXPECT_FALSE(files.WriteTextLines("old.lab", {big}));
  }
  EXPECT_EQ(Get(InWork("old.lab")), old);
  EXPECT_EQ(Listing(), std::set<std::string>{"old.lab"});  // temporary files removed

  // The same write succeeds once the limit is gone, so it was the limit that made it fail, and the
  // failures left nothing that blocks a later write.
  ASSERT_TRUE(files.WriteFile("OLD.LAB", big));
  EXPECT_EQ(Get(InWork("old.lab")), big);
}

TEST_F(DosFilesTest, WriteTextLinesEndsEachLineWithCrLf) {
  struct LinesCase {
    std::vector<std::string> lines;
    std::string bytes;
  };
  // No lines give an empty file, while one empty line gives a single CR LF. Blanks and tabs at the
  // end of a line are kept, and so are the bytes 0xFF and zero.
  const std::vector<LinesCase> cases = {
      {{}, ""},
      {{""}, "\r\n"},
      {{"a", "", " b \t"}, "a\r\n\r\n b \t\r\n"},
      {{"\x82\xFF", "x\0y"s}, "\x82\xFF\r\nx\0y\r\n"s},
  };
  DosFiles files(work_);
  for (const auto& c : cases) {
    ASSERT_TRUE(files.WriteTextLines("lines.txt", c.lines));
    EXPECT_EQ(Get(InWork("LINES.TXT")), c.bytes) << testing::PrintToString(c.lines);
    // Reading back must give the same list, so the last CR LF ends a line and does not start an
    // empty one.
    EXPECT_EQ(ReadLines(files, "lines.txt"), c.lines);
  }
  EXPECT_EQ(Listing(), std::set<std::string>{"LINES.TXT"});
}

TEST_F(DosFilesTest, DeleteRemovesOnlyPlainFiles) {
  Put(InWork("setup.dat"), "setup");
  Put(InWork("keep.dat"), "keep");
  ASSERT_EQ(::mkdir(InWork("dir.lab").c_str(), 0755), 0);
  // Deleting by this name must remove neither the link nor keep.dat behind it, as the listing and
  // the contents show.
  ASSERT_EQ(::symlink("keep.dat", InWork("link.lab").c_str()), 0);
  DosFiles files(work_);

  EXPECT_TRUE(files.DeleteFile("SETUP.DAT"));
  EXPECT_FALSE(files.FileExists("setup.dat"));
  // The file is gone after the first delete, and deleting a missing file reports failure rather
  // than success.
  EXPECT_FALSE(files.DeleteFile("setup.dat"));
  EXPECT_FALSE(files.DeleteFile("dir.lab"));
  EXPECT_FALSE(files.DeleteFile("link.lab"));
  EXPECT_EQ(Listing(), (std::set<std::string>{"keep.dat", "dir.lab", "link.lab"}));
  EXPECT_EQ(Get(InWork("keep.dat")), "keep");
}

TEST_F(DosFilesTest, SearchReportsFilesAndSubdirectoriesOnce) {
  // The names smith.lab and SMITH.LAB share one DOS name and must come out once. The longer ones
  // would match the pattern if they were cut, so they show that a disk name is left out, not
  // shortened.
  for (const std::string name : {"c.lab", "A.LAB", "b.Lab", "smith.lab", "SMITH.LAB", "other.dat", "long_name.lab",
                                 "a.b.lab", ".hidden.lab", "x.labs"}) {
    Put(InWork(name), "x");
  }
  ASSERT_EQ(::mkdir(InWork("dir.lab").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("c.lab", InWork("link.lab").c_str()), 0);
  // Legal on this disk, but its DOS form would read as a file b.lab in a directory a.
  Put(InWork("a\\b.lab"), "a backslash is a path on DOS");
  for (const std::string name : {"new\nl.lab", "TAB\t.LAB", "\x1b[2J.LAB", "DEL\x7f.LAB", "CR\r.LAB"})
    Put(InWork(name), "x");
  DosFiles files(work_);

  std::vector<std::string> found;
  for (std::string name = files.FindFirst("*.LAB"); !name.empty(); name = files.FindNext()) found.push_back(name);
  // x.labs, long_name.lab and a.b.lab do not fit eight plus three; links,
  // hidden names and names with a backslash or a control character are not
  // reported.
  EXPECT_EQ(std::set<std::string>(found.begin(), found.end()),
            (std::set<std::string>{"A.LAB", "B.LAB", "C.LAB", "DIR.LAB", "SMITH.LAB"}));
  EXPECT_EQ(found.size(), 5u) << "SMITH.LAB is reported once";
  EXPECT_EQ(files.FindNext(), "") << "an exhausted search stays exhausted";

  // A new FindFirst replaces the exhausted search. The pattern is matched without regard to case,
  // like a name.
  EXPECT_EQ(files.FindFirst("s*.lab"), "SMITH.LAB");
  EXPECT_EQ(files.FindNext(), "");
  EXPECT_EQ(files.FindFirst("Q*.LAB"), "");
  // A pattern with a path finds nothing, so a search cannot leave the working directory.
  EXPECT_EQ(files.FindFirst("../*.LAB"), "");
  EXPECT_EQ(files.FindFirst("dir/*.LAB"), "");
}

TEST_F(DosFilesTest, SearchGoesOnOverTheDirectoryAsItWas) {
  Put(InWork("A.LAB"), "a");
  Put(InWork("B.LAB"), "b");
  DosFiles files(work_);
  // The order of a search is not fixed here, so the test takes whichever file comes first and
  // works out the other from it.
  const std::string first = files.FindFirst("*.LAB");
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(files.DeleteFile(first));
  // Added after the search began, so it must not turn up: FindNext goes on through the names
  // FindFirst collected, unaffected by the delete.
  Put(InWork("C.LAB"), "c");
  EXPECT_EQ(files.FindNext(), first == "A.LAB" ? "B.LAB" : "A.LAB");
  EXPECT_EQ(files.FindNext(), "");
}

TEST_F(DosFilesTest, ReadsLinesAcrossReadBuffers) {
  DosFiles files(work_);
  // The lengths move the line end across multiples of 4096. With 4095 letters the CR is the last
  // byte of the first block and the LF opens the next; 8191 does the same one block later. With
  // 4094 the pair just fits, and with 4096 it lies wholly in the second block.
  for (std::size_t length : {4094u, 4095u, 4096u, 8191u}) {
    const std::string longLine(length, 'x');
    Put(InWork("big.txt"), longLine +
                               "\r\ntail\r\n\x1A"
                               "after\r\n");
    auto file = files.OpenText("BIG.TXT");
    ASSERT_NE(file, nullptr);
    // The reader belongs to the open file, which has to stay alive while the reference is used.
    TextReader& reader = file->Reader();
    EXPECT_EQ(reader.ReadLine(100000), longLine) << length;
    EXPECT_EQ(reader.ReadLine(100000), "tail") << length;  // no empty line from a split CR LF
    // The 0x1A byte ends the text, so "after" is never given out, and reading on returns an empty
    // line.
    EXPECT_TRUE(reader.AtEnd()) << length;
    EXPECT_EQ(reader.ReadLine(100000), "") << length;
  }
}

}  // namespace
}  // namespace host
