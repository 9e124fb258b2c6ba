/*
 * Checks host::CheckOutputTarget, which judges whether a path may be written to, against real
 * files in a scratch directory. The fixture makes a new directory for each test, so a link or mode
 * set in one cannot change the verdict in another. A caller can also protect a file by passing its
 * identity from IdentityOf.
 */
#include "host/output_target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using host::TargetRefusal;

// A scratch directory with one plain file, "plain.txt", to point at.
class OutputTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X characters, so this must be a writable array,
    // not a pointer to a literal.
    char pattern[] = "/tmp/output-target-XXXXXX";
    dir_ = mkdtemp(pattern);
    std::ofstream(Path("plain.txt")) << "kept";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
};

TEST_F(OutputTargetTest, EachKindOfFileIsJudged) {
  fs::create_directory(Path("folder"));
  std::ofstream(Path("program")) << "#!/bin/sh\n";
  fs::permissions(Path("program"), fs::perms(0755));
  std::ofstream(Path("locked.txt")) << "x";
  fs::permissions(Path("locked.txt"), fs::perms(0444));
  fs::create_symlink(Path("plain.txt"), Path("link.txt"));
  // plain.txt now has two links as well, so a test that expects None for plain.txt needs a
  // directory without this link.
  fs::create_hard_link(Path("plain.txt"), Path("second.txt"));
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);

  // new.pdf and the last four names are not on disk: the first may be created, the others are
  // refused by name alone, whatever their case.
  const struct {
    const char* name;
    TargetRefusal expected;
  } cases[] = {
      {"new.pdf", TargetRefusal::None},
      {"folder", TargetRefusal::Directory},
      {"program", TargetRefusal::Executable},
      {"locked.txt", TargetRefusal::ReadOnly},
      {"link.txt", TargetRefusal::SymbolicLink},
      {"second.txt", TargetRefusal::HardLinked},
      {"fifo", TargetRefusal::NotPlainFile},
      {"setup.dat", TargetRefusal::ProgramFile},
      {"Label.Dat", TargetRefusal::ProgramFile},
      {"SMITH.LAB", TargetRefusal::ProgramFile},
      {"pronset4.hlp", TargetRefusal::ProgramFile},
  };
  for (const auto& c : cases) EXPECT_EQ(host::CheckOutputTarget(Path(c.name)), c.expected) << c.name;
}

TEST_F(OutputTargetTest, AProtectedFileIsRefusedUnderAnyName) {
  const auto input = host::IdentityOf(Path("plain.txt"));
  ASSERT_TRUE(input.has_value());
  EXPECT_EQ(host::CheckOutputTarget(Path("plain.txt"), {*input}), TargetRefusal::ProtectedFile);
  // The path text differs from the one the identity came from, so comparing strings would miss
  // this.
  EXPECT_EQ(host::CheckOutputTarget(dir_ + "/./plain.txt", {*input}), TargetRefusal::ProtectedFile);
  EXPECT_EQ(host::CheckOutputTarget(Path("plain.txt")), TargetRefusal::None);
}

TEST(OutputTargetReason, EveryRefusalHasWords) {
  // Nothing here walks the enum: a new refusal must be added to this list by hand.
  for (auto r :
       {TargetRefusal::Directory, TargetRefusal::NotPlainFile, TargetRefusal::SymbolicLink, TargetRefusal::Executable,
        TargetRefusal::ReadOnly, TargetRefusal::HardLinked, TargetRefusal::ProgramFile, TargetRefusal::ProtectedFile})
    EXPECT_FALSE(host::RefusalReason(r).empty());
  EXPECT_TRUE(host::RefusalReason(TargetRefusal::None).empty());
}

}  // namespace
