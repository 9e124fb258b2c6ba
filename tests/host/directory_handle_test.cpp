/*
 * Exercises a handle on one directory: opening it, asking what stands under a name, and creating,
 * linking, renaming, rewriting, reading and removing files in it. Each test gets its own temporary
 * directory, prepares it with ordinary file calls, and checks the handle's answers against the
 * file system. Operations that change something return 0 or an errno value, while queries such as
 * Status and Read return an empty result on failure.
 */
#include "host/directory_handle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

// A new directory for each test keeps one test's files out of the next one's listing; TearDown
// removes the whole tree and ignores errors.
class DirectoryHandleTest : public testing::Test {
 protected:
  void SetUp() override {
    // An array rather than a pointer to a literal, because mkdtemp writes the name it chose over
    // the X's.
    char pattern[] = "/tmp/directory_handle_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void Put(const std::string& name, const std::string& bytes) const {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::string Get(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
};

TEST_F(DirectoryHandleTest, ADirectoryThatCannotBeOpenedSaysWhyAWritableOneHasRoom) {
  const DirectoryHandle missing((root_ / "missing").string());
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.OpenError(), ENOENT);
  const DirectoryHandle dir(root_.string());
  EXPECT_TRUE(dir.IsOpen());
  EXPECT_EQ(dir.OpenError(), 0);
  EXPECT_EQ(dir.WriteAccess(), 0);
  const auto room = dir.Room();
  ASSERT_TRUE(room);
  EXPECT_GT(room->blockSize, 0u);
}

TEST_F(DirectoryHandleTest, StatusNamesWhatStandsUnderANameWithoutFollowingALink) {
  Put("plain", "x");
  ::chmod((root_ / "plain").c_str(), 0444);
  fs::create_directory(root_ / "folder");
  fs::create_symlink(root_ / "folder", root_ / "link");
  // A plain open of a FIFO for reading waits for a writer, so the kind must be found without one
  // or the test would hang.
  ASSERT_EQ(::mkfifo((root_ / "fifo").c_str(), 0644), 0);
  const DirectoryHandle dir(root_.string());
  struct Case {
    const char* name;
    EntryKind kind;
  };
  for (const Case& c : {Case{"plain", EntryKind::kPlainFile}, Case{"folder", EntryKind::kDirectory},
                        Case{"link", EntryKind::kSymbolicLink}, Case{"fifo", EntryKind::kFifo}}) {
    const auto status = dir.Status(c.name);
    ASSERT_TRUE(status) << c.name;
    EXPECT_EQ(status->kind, c.kind) << c.name;
  }
  // Mode 0444 lacks the owner's write bit. The answer has to come from that bit to hold for root
  // as well, who may write anyway.
  EXPECT_FALSE(dir.Status("plain")->ownerWritable);
  EXPECT_TRUE(dir.Status("folder")->ownerWritable);
  EXPECT_FALSE(dir.Status("nothing"));
  struct stat st {};
  // lstat gives the inode of the link itself; stat would give that of the folder it points to.
  ASSERT_EQ(::lstat((root_ / "link").c_str(), &st), 0);
  EXPECT_EQ(dir.Status("link")->inode, static_cast<std::uint64_t>(st.st_ino));
}

TEST_F(DirectoryHandleTest, CreateNeverReplacesAndTakesThePermissionsOfTheFileNamed) {
  Put("old", "old bytes");
  ::chmod((root_ / "old").c_str(), 0640);
  // The target does not exist, so an open that followed the link would create it; the check on
  // "elsewhere" below would show that.
  fs::create_symlink(root_ / "elsewhere", root_ / "link");
  const DirectoryHandle dir(root_.string());
  EXPECT_EQ(dir.Create("old", "new bytes"), EEXIST);
  EXPECT_EQ(dir.Create("link", "new bytes"), EEXIST);
  EXPECT_FALSE(fs::exists(root_ / "elsewhere"));
  EXPECT_EQ(Get("old"), "old bytes");

  std::uint64_t inode = 0;
  // The third argument names the file whose permissions are copied, and the inode of the new file
  // comes back through the last.
  ASSERT_EQ(dir.Create("new", "new bytes", "old", &inode), 0);
  EXPECT_EQ(Get("new"), "new bytes");
  EXPECT_EQ(inode, dir.Status("new")->inode);
  struct stat st {};
  ASSERT_EQ(::stat((root_ / "new").c_str(), &st), 0);
  // A usual umask of 022 would give 0644, so 0640 shows that the mode was copied from the old
  // file.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(DirectoryHandleTest, NamesChangeInTheDirectoryAlone) {
  Put("a", "first");
  Put("b", "second");
  const DirectoryHandle dir(root_.string());
  EXPECT_EQ(dir.RenameNoReplace("a", "b"), EEXIST);
  // The second name keeps the first file in view: after the rename, b and a2 are one inode, and
  // b's former content is gone.
  ASSERT_EQ(dir.Link("a", "a2"), 0);
  ASSERT_EQ(dir.Rename("a", "b"), 0);
  EXPECT_EQ(Get("b"), "first");
  EXPECT_EQ(dir.Status("a2")->inode, dir.Status("b")->inode);
  // Rewriting changes the bytes in place, so they also show under a2. A new file moved over b
  // would have left a2 with "first".
  ASSERT_EQ(dir.Rewrite("b", "again"), 0);
  EXPECT_EQ(Get("a2"), "again");
  EXPECT_EQ(dir.Rewrite("none", "x"), ENOENT);
  EXPECT_EQ(dir.Remove("a2"), 0);
  EXPECT_EQ(dir.Remove("a2"), ENOENT);
  EXPECT_EQ(dir.Read("b"), "again");
  EXPECT_FALSE(dir.Read("a2"));
}

TEST_F(DirectoryHandleTest, PlainFilesAreTheRegularFilesWithTheirInodes) {
  Put("one", "1");
  // A leading dot does not exclude a file here, while the folder and the link to a plain file are
  // left out.
  Put(".hidden", "2");
  fs::create_directory(root_ / "folder");
  fs::create_symlink(root_ / "one", root_ / "link");
  const DirectoryHandle dir(root_.string());
  std::set<std::string> names;
  for (const NamedFile& file : dir.PlainFiles()) {
    names.insert(file.name);
    EXPECT_EQ(file.inode, dir.Status(file.name)->inode) << file.name;
  }
  EXPECT_EQ(names, (std::set<std::string>{"one", ".hidden"}));
}

TEST_F(DirectoryHandleTest, ABorrowedDirectoryStaysOpen) {
  const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  { const DirectoryHandle borrowed(fd); }
  // On a closed descriptor fcntl returns -1. Getting the flag back shows that the borrowing handle
  // neither closed the descriptor nor changed its flag.
  EXPECT_EQ(::fcntl(fd, F_GETFD), FD_CLOEXEC);
  ::close(fd);
}

}  // namespace
}  // namespace host
