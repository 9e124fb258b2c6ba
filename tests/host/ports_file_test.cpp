/*
 * Checks the ports file from text to merged result. ParsePortsFile turns each line into a binding,
 * a fault or nothing; BindingValue writes a binding back as text; MergePortsFiles lays several
 * parsed files over one another; LoadPortBindings does the whole from disk. Two kinds of bad line
 * are kept apart throughout: one with no usable port name is a fault, while one that names a port
 * but has a bad value is a binding with its problem filled in. Only the UserConfig tests touch the
 * disk and the environment.
 */
#include "host/ports_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

struct LineCase {
  const char* name;
  const char* text;
  const char* port;   // the port bound, or "" when the line names none
  const char* queue;  // the queue, when the binding is sound
  bool sound;         // the binding has no problem
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

// 128 characters are refused, so the longest queue name allowed is below that. The string must be
// defined above the table and live as long as the program, because the row keeps just the pointer
// from c_str().
const std::string kLongQueueLine = "LPT1 = cups:" + std::string(128, 'x');

class PortsFileLine : public testing::TestWithParam<LineCase> {};

TEST_P(PortsFileLine, BindsItsPortOrIsAFault) {
  const LineCase& c = GetParam();
  const host::PortsFileLines lines = host::ParsePortsFile(c.text, "ports");
  // An empty port in the row means the line binds nothing and must give exactly one fault instead.
  if (std::string(c.port).empty()) {
    EXPECT_TRUE(lines.bindings.empty());
    ASSERT_EQ(lines.faults.size(), 1u);
    EXPECT_EQ(lines.faults[0].place.line, 1);
    return;
  }
  // A bad value still yields a binding and no fault, so the port stays known and its problem can
  // be told when it is used.
  ASSERT_EQ(lines.bindings.size(), 1u);
  EXPECT_TRUE(lines.faults.empty());
  const host::PortBindingLine& binding = lines.bindings[0];
  EXPECT_EQ(binding.port, c.port);
  EXPECT_EQ(binding.problem.empty(), c.sound) << binding.problem;
  // The queue of an unsound binding is left unchecked, so the empty queue in those rows promises
  // nothing.
  if (c.sound) {
    EXPECT_EQ(binding.queue, c.queue);
  }
}

// Blanks, tabs, a trailing carriage return and a comment after # are stripped: the PRN row comes
// down to port PRN and queue Office. The scheme is matched by exact case, so CUPS: is a problem.
// "LPT 1" is not a port name, which makes that line a fault rather than a binding with a problem.
INSTANTIATE_TEST_SUITE_P(Cases, PortsFileLine,
                         testing::Values(LineCase{"named_queue", "LPT1 = cups:Epson_LX-350", "LPT1", "Epson_LX-350",
                                                  true},
                                         LineCase{"default_queue", "LPT1 = cups:", "LPT1", "", true},
                                         LineCase{"no_blanks", "COM2=cups:Office", "COM2", "Office", true},
                                         LineCase{"tabs_crlf_and_comment", "\tPRN\t=\tcups:Office   # the office one\r",
                                                  "PRN", "Office", true},
                                         LineCase{"any_port_name", "LABELS = cups:Zebra", "LABELS", "Zebra", true},
                                         LineCase{"not_a_cups_target", "LPT1 = /dev/usb/lp0", "LPT1", "", false},
                                         LineCase{"scheme_in_capitals", "LPT1 = CUPS:Office", "LPT1", "", false},
                                         LineCase{"queue_with_a_blank", "LPT1 = cups:Office 2", "LPT1", "", false},
                                         LineCase{"queue_with_a_slash", "LPT1 = cups:a/b", "LPT1", "", false},
                                         LineCase{"queue_too_long", kLongQueueLine.c_str(), "LPT1", "", false},
                                         LineCase{"no_equals", "LPT1 cups:Office", "", "", false},
                                         LineCase{"no_port", " = cups:Office", "", "", false},
                                         LineCase{"two_word_port", "LPT 1 = cups:Office", "", "", false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct SheetsCase {
  const char* name;
  const char* text;
  // In an unsound row this and the expected fields below it are placeholders, since the test
  // returns before reading them.
  const char* templateName;  // of a sound line
  const char* queue;
  const char* file;
  bool continueSheets;
  bool sound;
  friend void PrintTo(const SheetsCase& c, std::ostream* os) { *os << c.name; }
};

class PortsFileSheetsLine : public testing::TestWithParam<SheetsCase> {};

TEST_P(PortsFileSheetsLine, BindsASheetPrinterOrNamesTheFault) {
  const SheetsCase& c = GetParam();
  const host::PortsFileLines lines = host::ParsePortsFile(c.text, "ports");
  ASSERT_EQ(lines.bindings.size(), 1u);
  const host::PortBindingLine& binding = lines.bindings[0];
  // Checked before the early return: even a line with a bad value must keep its port.
  EXPECT_EQ(binding.port, "LPT2");
  EXPECT_EQ(binding.problem.empty(), c.sound) << binding.problem;
  if (!c.sound) return;
  ASSERT_TRUE(binding.sheets.has_value());
  EXPECT_EQ(binding.sheets->templateName, c.templateName);
  EXPECT_EQ(binding.queue, c.queue);
  EXPECT_EQ(binding.sheets->file, c.file);
  EXPECT_EQ(binding.sheets->continueSheets, c.continueSheets);
  // Written out again, the value reads back as the same binding.
  const auto again = host::ParsePortsFile("LPT2 = " + host::BindingValue(binding), "again");
  ASSERT_EQ(again.bindings.size(), 1u);
  // Comparing the text is enough to catch a value that changes when it is read and written once
  // more.
  EXPECT_EQ(host::BindingValue(again.bindings[0]), host::BindingValue(binding));
}

// The words come in a fixed order: sheets: with a template, then cups: or file:, then at most the
// word continue. "sheets:5160 file:labels.pdf continue" gives template 5160, no queue, file
// labels.pdf and continueSheets true; "again" in the third place is a problem. A file target must
// be a bare name, so /tmp/labels.pdf is refused, and label.dat is refused as one of the program's
// own files.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortsFileSheetsLine,
    testing::Values(
        SheetsCase{"to_a_queue", "LPT2 = sheets:L7160 cups:Office_Laser", "L7160", "Office_Laser", "", false, true},
        SheetsCase{"to_the_default_queue", "LPT2 = sheets:avery-5160 cups:", "avery-5160", "", "", false, true},
        SheetsCase{"to_a_file", "LPT2 = sheets:5160 file:labels.pdf", "5160", "", "labels.pdf", false, true},
        SheetsCase{"continued", "LPT2=sheets:5160\tfile:labels.pdf   continue # part-used sheets", "5160", "",
                   "labels.pdf", true, true},
        SheetsCase{"no_target", "LPT2 = sheets:L7160", "", "", "", false, false},
        SheetsCase{"no_template", "LPT2 = sheets: cups:Office", "", "", "", false, false},
        SheetsCase{"unknown_target", "LPT2 = sheets:L7160 lpr:Office", "", "", "", false, false},
        SheetsCase{"unknown_last_word", "LPT2 = sheets:L7160 cups:Office again", "", "", "", false, false},
        SheetsCase{"file_in_another_folder", "LPT2 = sheets:L7160 file:/tmp/labels.pdf", "", "", "", false, false},
        SheetsCase{"file_without_a_name", "LPT2 = sheets:L7160 file:", "", "", "", false, false},
        SheetsCase{"file_of_the_program", "LPT2 = sheets:L7160 file:label.dat", "", "", "", false, false},
        SheetsCase{"queue_with_a_quote", "LPT2 = sheets:L7160 cups:Off'ice", "", "", "", false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PortsFile, AQueueLineWritesBackAsItWasWritten) {
  const auto lines = host::ParsePortsFile("LPT1 = cups:Office\nLPT2 = cups:\n", "f");
  ASSERT_EQ(lines.bindings.size(), 2u);
  EXPECT_EQ(host::BindingValue(lines.bindings[0]), "cups:Office");
  // The default queue is an empty name, yet the scheme must still be written, or the line would
  // have no target when read again.
  EXPECT_EQ(host::BindingValue(lines.bindings[1]), "cups:");
  EXPECT_FALSE(lines.bindings[0].sheets.has_value());
}

TEST(PortsFile, SkipsCommentsAndBlankLinesAndCountsEveryLine) {
  const host::PortsFileLines lines =
      host::ParsePortsFile("# ports of this desk\n\n   \nLPT1 = cups:Office\n#LPT2 = cups:Old\nwhat\n", "f");
  ASSERT_EQ(lines.bindings.size(), 1u);
  EXPECT_EQ(lines.bindings[0].place.line, 4);
  EXPECT_EQ(lines.bindings[0].place.file, "f");
  ASSERT_EQ(lines.faults.size(), 1u);
  EXPECT_EQ(lines.faults[0].place.line, 6);
}

TEST(PortsFile, TheUsersLineWinsAndEachFileKeepsItsOtherNames) {
  const auto machine = host::ParsePortsFile("LPT1 = cups:Office\nLPT2 = cups:Labels\nbad\n", "machine");
  const auto user = host::ParsePortsFile("LPT1 = cups:Desk\nLPT1 = cups:Desk2\nCOM1 = cups:\n", "user");
  // Order matters: a later file overrides an earlier one port by port. Here LPT1 comes from the
  // user, LPT2 survives from the machine file and COM1 is added, which makes three ports.
  const host::PortBindings merged = host::MergePortsFiles({machine, user});
  ASSERT_EQ(merged.byPort.size(), 3u);
  EXPECT_EQ(merged.Find("LPT1")->queue, "Desk2") << "the user's later line";
  EXPECT_EQ(merged.Find("LPT1")->place.file, "user");
  EXPECT_EQ(merged.Find("LPT2")->queue, "Labels");
  EXPECT_EQ(merged.Find("COM1")->queue, "");
  EXPECT_EQ(merged.Find("lpt1"), nullptr) << "names are compared exactly";
  EXPECT_EQ(merged.faults.size(), 1u);
  EXPECT_TRUE(merged.HasFaults());
  // Naming LPT1 twice in one file is no fault; the later line simply replaces the earlier one.
  EXPECT_FALSE(host::MergePortsFiles({user}).HasFaults());
  // "lp0" is a bad value, not a bad line, so HasFaults has to look at the problems of the bindings
  // as well as at the fault list.
  EXPECT_TRUE(host::MergePortsFiles({host::ParsePortsFile("LPT1 = lp0\n", "u")}).HasFaults());
}

TEST(PortsFile, TheUsersFileIsUnderXdgConfigHomeElseUnderHome) {
  EXPECT_EQ(host::UserPortsFile("/cfg", "/home/ann"), "/cfg/pronset4/ports");
  EXPECT_EQ(host::UserPortsFile(nullptr, "/home/ann"), "/home/ann/.config/pronset4/ports");
  EXPECT_EQ(host::UserPortsFile("", "/home/ann"), "/home/ann/.config/pronset4/ports");
  // A relative or empty XDG_CONFIG_HOME is treated as unset. HOME must be absolute too, and with
  // neither usable there is no user file at all.
  EXPECT_EQ(host::UserPortsFile("relative", "/home/ann"), "/home/ann/.config/pronset4/ports");
  EXPECT_EQ(host::UserPortsFile(nullptr, nullptr), std::nullopt);
  EXPECT_EQ(host::UserPortsFile(nullptr, "relative"), std::nullopt);
}

// XDG_CONFIG_HOME set to a fresh folder for one test.
class UserConfig : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/ports-XXXXXX";
    // mkdtemp fills in the name inside the string's own buffer, so folder_ can be set only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::create_directories(folder_ + "/pronset4");
    // The variable belongs to the whole process and must be set before LoadPortBindings is called.
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(folder_);
  }
  std::string Path() const { return folder_ + "/pronset4/ports"; }
  std::string folder_;
};

TEST_F(UserConfig, TheUsersFileIsReadFromTheEnvironment) {
  std::ofstream(Path()) << "LPT9 = cups:Desk\n";
  const host::PortBindings bindings = host::LoadPortBindings();
  ASSERT_NE(bindings.Find("LPT9"), nullptr);
  EXPECT_EQ(bindings.Find("LPT9")->queue, "Desk");
  // The user's file is read last, in keeping with the merge, where the last file wins.
  EXPECT_EQ(bindings.filesRead.back(), Path());
}

TEST_F(UserConfig, AMissingFileBindsNothingAndAnUnreadableOneIsAFault) {
  EXPECT_EQ(host::LoadPortBindings().Find("LPT9"), nullptr);
  // A directory in the file's place exists but cannot be read as a file, whatever rights the test
  // runs with.
  std::filesystem::create_directory(Path());
  const host::PortBindings bindings = host::LoadPortBindings();
  ASSERT_FALSE(bindings.faults.empty());
  EXPECT_EQ(bindings.faults.back().place.file, Path());
}

}  // namespace
