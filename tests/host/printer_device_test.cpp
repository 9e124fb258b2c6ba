/*
 * Checks how a DOS port name becomes a place to print and how its state is reported as BIOS status
 * bytes. BindPort and StatusSourceFor map the name, and ParallelStatusFromRegister and
 * LineStatusFrom build the status bytes from plain values, so these need no hardware.
 * PrinterDevice is then driven through Open, Write, Flush and Status on plain files in a scripted
 * host's directory. Open reports no failure itself: a refused or missing port shows up as a false
 * Write and a time-out from Status.
 */
#include "host/printer_device.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/output_target.h"
#include "support/scripted_host.h"

namespace host {
namespace {

using namespace std::string_literals;
using Kind = PortBinding::Kind;

struct BindingCase {
  const char* name;
  std::string port;
  Kind kind;
  std::vector<std::string> devices;
  friend void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }
};

class PortBindingTest : public testing::TestWithParam<BindingCase> {};

TEST_P(PortBindingTest, NamesTheDevice) {
  const BindingCase& c = GetParam();
  const PortBinding binding = BindPort(c.port);
  EXPECT_EQ(binding.kind, c.kind);
  EXPECT_EQ(binding.devices, c.devices);
}

// DOS numbers ports from one and Linux from zero, so LPT2 gives lp1 and COM2 gives ttyS1. A
// parallel port has two candidates in order, the /dev/lp device before the USB one. Names are
// matched in capitals only, so "lpt1" is an ordinary file. Separators, wildcards, "..", an empty
// name and the program's own files are refused, while an extension such as .TXT is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, PortBindingTest,
                         testing::Values(BindingCase{"lpt1", "LPT1", Kind::Parallel, {"/dev/lp0", "/dev/usb/lp0"}},
                                         BindingCase{"lpt2", "LPT2", Kind::Parallel, {"/dev/lp1", "/dev/usb/lp1"}},
                                         BindingCase{"com1", "COM1", Kind::Serial, {"/dev/ttyS0"}},
                                         BindingCase{"com2", "COM2", Kind::Serial, {"/dev/ttyS1"}},
                                         BindingCase{"other_name", "PRINT", Kind::PlainFile, {}},
                                         BindingCase{"lower_case_is_a_file", "lpt1", Kind::PlainFile, {}},
                                         BindingCase{"slash", "a/b", Kind::Refused, {}},
                                         BindingCase{"backslash", "C:\\P", Kind::Refused, {}},
                                         BindingCase{"dot_dot", "..", Kind::Refused, {}},
                                         BindingCase{"label_file", "a.lab", Kind::Refused, {}},
                                         BindingCase{"settings_file", "setup.dat", Kind::Refused, {}},
                                         BindingCase{"label_list", "LABEL.DAT", Kind::Refused, {}},
                                         BindingCase{"help_file", "PRONSET4.HLP", Kind::Refused, {}},
                                         BindingCase{"wildcard", "P*", Kind::Refused, {}},
                                         BindingCase{"other_extension", "P.TXT", Kind::PlainFile, {}},
                                         BindingCase{"empty", "", Kind::Refused, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StatusSource, FollowsThePortTable) {
  EXPECT_EQ(StatusSourceFor("LPT1"), (StatusSource{StatusService::Printer, 0}));
  EXPECT_EQ(StatusSourceFor("LPT2"), (StatusSource{StatusService::Printer, 1}));
  EXPECT_EQ(StatusSourceFor("COM1"), (StatusSource{StatusService::Communications, 0}));
  EXPECT_EQ(StatusSourceFor("COM2"), (StatusSource{StatusService::Communications, 1}));
  // A name outside the table, even "com1" in small letters, falls back to the first printer.
  EXPECT_EQ(StatusSourceFor("PRINT"), (StatusSource{StatusService::Printer, 0}));
  EXPECT_EQ(StatusSourceFor("com1"), (StatusSource{StatusService::Printer, 0}));
}

struct RegisterCase {
  const char* name;
  int statusRegister;  // as LPGETSTATUS gives it
  std::uint8_t bios;
  friend void PrintTo(const RegisterCase& c, std::ostream* os) { *os << c.name; }
};

class ParallelStatusTest : public testing::TestWithParam<RegisterCase> {};

// Each row agrees with flipping bits 6 and 3 (0x48) and clearing the low three: 0xD8 becomes 0x90,
// and 0xDF becomes 0x97 and then 0x90.
TEST_P(ParallelStatusTest, IsTheRegisterWithErrorAndAcknowledgeInverted) {
  EXPECT_EQ(ParallelStatusFromRegister(GetParam().statusRegister), GetParam().bios);
}

// Register bits: 7 not busy, 6 no acknowledge, 5 paper out, 4 selected, 3 no error.
INSTANTIATE_TEST_SUITE_P(Cases, ParallelStatusTest,
                         testing::Values(RegisterCase{"idle_and_ready", 0xD8, 0x90},
                                         RegisterCase{"busy_and_ready", 0x58, 0x10},
                                         RegisterCase{"out_of_paper", 0xF8, 0xB0}, RegisterCase{"error", 0xD0, 0x98},
                                         RegisterCase{"off_line", 0xC8, 0x80},
                                         RegisterCase{"acknowledging", 0x98, 0xD0},
                                         RegisterCase{"low_bits_dropped", 0xDF, 0x90}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LineStatus, TellsWaitingBytesErrorsAndAnEmptyTransmitter) {
  // 0x20 says the transmitter can take a byte and 0x40 that it is wholly empty, so an idle line
  // gives 0x60. The shift register counts as empty unless a case says otherwise.
  EXPECT_EQ(LineStatusFrom(SerialLine{}), 0x60) << "idle line, nothing received";
  EXPECT_EQ(LineStatusFrom(SerialLine{.bytesWaiting = 3}), 0x61);
  // Queued bytes clear both transmitter bits, even with the shift register left at empty.
  EXPECT_EQ(LineStatusFrom(SerialLine{.bytesQueued = 10}), 0x00) << "still sending";
  EXPECT_EQ(LineStatusFrom(SerialLine{.shiftEmpty = false}), 0x20) << "last byte in the shift register";
  EXPECT_EQ(LineStatusFrom(SerialLine{.bytesWaiting = 1, .parityError = true}), 0x65);
  // Overrun 0x02, framing 0x08 and break 0x10 add to the idle 0x60 and make 0x7A; the parity case
  // above adds 0x04 and a waiting byte 0x01.
  EXPECT_EQ(LineStatusFrom(SerialLine{.overrun = true, .framingError = true, .breakSeen = true}), 0x7A);
}

// A plain-file port in the scripted host's working directory.
class PlainFilePort : public testing::Test {
 protected:
  // Must stay above port_: members are built in the order of declaration, and port_ is initialised
  // from this one.
  testing_support::ScriptedHost files_;
  PrinterDevice port_{files_.GetHost().files};
};

TEST_F(PlainFilePort, CreatesTheFileInCapitalsAndWritesEveryByteByTheFlush) {
  port_.Open("print");
  EXPECT_EQ(files_.FileBytes("PRINT"), ""s) << "created empty at once";
  // The s suffix keeps the zero bytes. Without it the string would end at the first of them, after
  // five bytes, and the test would no longer show that zeros reach the file.
  const std::string bytes = "\x1b@\x18\x1b-\x00\x14\x1bW\x00 line\r\n"s;
  EXPECT_TRUE(port_.Write(bytes));
  // Write may hold bytes back, so the file is compared only after the flush.
  port_.Flush();
  EXPECT_EQ(files_.FileBytes("PRINT"), bytes);
  EXPECT_EQ(port_.Status(), 0x90) << "not busy, selected";
}

TEST_F(PlainFilePort, AStatusReadSendsWhatWasHeldBack) {
  port_.Open("OUT");
  port_.Write("abc");
  // No Flush is called here: reading the status must itself push the bytes out, so that its answer
  // covers them.
  port_.Status();
  EXPECT_EQ(files_.FileBytes("OUT"), "abc"s);
}

TEST_F(PlainFilePort, EmptiesAnExistingFileFoundWhateverItsCase) {
  files_.PutFile("Prn.t", "old text");
  port_.Open("PRN.T");
  port_.Write("new");
  port_.Flush();
  // The existing file keeps its own spelling on disk. Looking for PRN.T by exact case would have
  // made a second file and left the old text in place.
  EXPECT_EQ(files_.FileBytes("Prn.t"), "new"s);
  EXPECT_EQ(files_.FileBytes("PRN.T"), std::nullopt) << "no second file";
}

TEST_F(PlainFilePort, APathSeparatorOrADirectoryNamesNoPort) {
  ASSERT_EQ(::mkdir((files_.Dir() + "/SUB").c_str(), 0755), 0);
  for (const std::string name : {"SUB/X", "..\\X", "SUB"}) {
    // A new device for each name, so a refusal cannot carry over from the one before.
    PrinterDevice port(files_.GetHost().files);
    port.Open(name);
    EXPECT_FALSE(port.Write("x")) << name;
    EXPECT_EQ(port.Status(), kPrinterTimeOut) << name;
  }
  EXPECT_EQ(files_.FileBytes("SUB/X"), std::nullopt);
}

// A hand-made SETUP.DAT can name any file as the port: a program, a
// read-only file or one of the programs' own files is never emptied.
TEST_F(PlainFilePort, NeverEmptiesAProgramAReadOnlyFileOrAFileOfTheProgram) {
  struct Guarded {
    std::string disk;
    mode_t mode;
  };
  // 0700 and 0601 show that an execute bit for the owner or for others alone is enough to refuse.
  // KEEP is guarded by its read-only mode, and the four 0644 files by their names.
  const std::vector<Guarded> guarded = {
      {"setup", 0755},     {"PRONSET4", 0700},  {"tool", 0601},         {"KEEP", 0444},
      {"SETUP.DAT", 0644}, {"LABEL.DAT", 0644}, {"PRONSET4.HLP", 0644}, {"SMITH.LAB", 0644},
  };
  for (const Guarded& g : guarded) {
    files_.PutFile(g.disk, "precious");
    // The mode is set after the content is written, since a read-only file could not be filled
    // otherwise.
    ASSERT_EQ(::chmod((files_.Dir() + "/" + g.disk).c_str(), g.mode), 0);
    PrinterDevice port(files_.GetHost().files);
    port.Open(g.disk);
    EXPECT_FALSE(port.Write("x")) << g.disk;
    EXPECT_EQ(port.Status(), kPrinterTimeOut) << g.disk << ": the printer check reports it";
    // The bytes are compared as well as the return value, because opening with truncation would
    // empty the file before any write.
    EXPECT_EQ(files_.FileBytes(g.disk), "precious"s) << g.disk;
  }
}

// A second name for a file (a hard link, a symbolic link) never carries
// the printer's bytes into it: SETUP.DAT, a label file and a plain file
// stay as they were, and the port reads as not ready.
TEST_F(PlainFilePort, NeverWritesThroughASecondName) {
  files_.PutFile("SETUP.DAT", "LPT1\r\n");
  files_.PutFile("SMITH.LAB", "Mr John Smith\r\n");
  files_.PutFile("notes", "mine");
  const std::string dir = files_.Dir() + "/";
  ASSERT_EQ(::link((dir + "SETUP.DAT").c_str(), (dir + "HL").c_str()), 0);
  // Both names now have a link count of two, so "notes" is refused along with NOTES2: neither can
  // be told to be the original.
  ASSERT_EQ(::link((dir + "notes").c_str(), (dir + "NOTES2").c_str()), 0);
  ASSERT_EQ(::symlink("SMITH.LAB", (dir + "SL").c_str()), 0);
  ASSERT_EQ(::symlink("MISSING", (dir + "DANGLE").c_str()), 0);
  // "hl" has to lead to HL on disk and be refused, not create a new file beside it.
  for (const std::string name : {"HL", "hl", "NOTES2", "notes", "SL", "DANGLE"}) {
    PrinterDevice port(files_.GetHost().files);
    port.Open(name);
    EXPECT_FALSE(port.Write("printer bytes")) << name;
    port.Flush();
    EXPECT_EQ(port.Status(), kPrinterTimeOut) << name;
  }
  EXPECT_EQ(files_.FileBytes("SETUP.DAT"), "LPT1\r\n"s);
  EXPECT_EQ(files_.FileBytes("SMITH.LAB"), "Mr John Smith\r\n"s);
  EXPECT_EQ(files_.FileBytes("notes"), "mine"s);
  // Opening a dangling link with create would make its target, so the missing file shows that the
  // link was never followed.
  EXPECT_EQ(files_.FileBytes("MISSING"), std::nullopt) << "a dangling link makes no file";
}

TEST(OutputIdentity, TheProgramsOwnFilesAreKnownUnderAnyName) {
  testing_support::ScriptedHost files;
  files.PutFile("setup.dat", "x");
  files.PutFile("Label.Dat", "x");
  files.PutFile("SMITH.LAB", "x");
  files.PutFile("PRINT", "x");
  const std::vector<FileIdentity> own = ProgramFileIdentities(files.Dir());
  // All four files hold the same byte, so the identity cannot rest on content. PRINT is left out,
  // which makes three.
  EXPECT_EQ(own.size(), 3u);
  for (const char* name : {"setup.dat", "Label.Dat", "SMITH.LAB"}) {
    const auto identity = IdentityOf(files.Dir() + "/" + name);
    ASSERT_TRUE(identity.has_value());
    EXPECT_NE(std::find(own.begin(), own.end(), *identity), own.end()) << name;
  }
  EXPECT_EQ(std::find(own.begin(), own.end(), *IdentityOf(files.Dir() + "/PRINT")), own.end());
}

TEST(DevicePort, AMissingDeviceReadsAsTimeOutInItsServicesLayout) {
  testing_support::ScriptedHost files;
  PrinterDevice port(files.GetHost().files);
  port.Open("COM2");
  struct stat st {};
  if (::stat("/dev/ttyS1", &st) == 0) GTEST_SKIP() << "this machine has /dev/ttyS1";
  EXPECT_FALSE(port.Write("x"));
  // COM2 answers through the communications service, so its time-out uses the line status layout
  // and not the printer one.
  EXPECT_EQ(port.Status(), kLineTimeOut);
}

// A write that fails (here: the file may grow no further) drops what
// follows until the failure has been read as time-out, once. Runs in a
// child process, which may lower its own file size limit; 0 when all held.
int FailedWriteInChild() {
  testing_support::ScriptedHost files;
  PrinterDevice port(files.GetHost().files);
  // The port is opened before the limit is lowered, so the failure falls on the write and not on
  // the opening.
  port.Open("PRINT");
  ::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write beyond 16 bytes fails with an error instead of killing the
  // process. The hard limit is lowered too and an ordinary process cannot raise it again, hence
  // the child.
  const rlimit limit{16, 16};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  port.Write(std::string(64, 'x'));
  // 64 bytes exceed the limit of 16, and the flush makes the failure happen here even if Write
  // merely held them.
  port.Flush();
  // These three steps must keep their order: the write is dropped while the failure is pending,
  // the first Status reports it and clears it, and the second reads 0x90, ready again.
  const bool dropped = !port.Write("y");
  const std::uint8_t afterFailure = port.Status();
  const std::uint8_t next = port.Status();
  return dropped && afterFailure == kPrinterTimeOut && next == 0x90 ? 0 : 1;
}

TEST(PlainFilePortDeath, AFailedWriteReadsAsTimeOutOnce) {
  // The checks inside the child reach the parent only through the exit code, so a single 1 stands
  // for whichever of them failed.
  EXPECT_EXIT(std::exit(FailedWriteInChild()), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace host
