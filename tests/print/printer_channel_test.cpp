/*
 * Checks how a status byte from the printer is judged, what CheckPrinter sends or shows as a
 * result, and how start-up opens the channel. The port name selects the rule for the byte, so the
 * cases open a session on their own port first. A good status resets the printer and returns to
 * the caller; a bad one shows a message and leaves for the main menu.
 */
#include "print/printer_channel.h"

#include <gtest/gtest.h>

#include "print_session.h"

namespace print_tests {
namespace {

using namespace std::string_literals;
using host::StatusService;

struct ReadyCase {
  const char* name;
  const char* port;
  std::uint8_t status;
  bool ready;
  friend void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }
};

class ReadyRule : public testing::TestWithParam<ReadyCase> {};

TEST_P(ReadyRule, DecidesByThePortsRule) {
  const ReadyCase& c = GetParam();
  PrintSession s(false, c.port);
  EXPECT_EQ(pronset::PrinterReady(s.program, c.status), c.ready);
}

// The same byte can mean opposite things: 0x90 is ready on LPT1 but not on COM1, and 0x01 the
// reverse. In the COM cases bit 0x01 must be set while 0x80 and 0x04 are clear, so 0x7B passes and
// 0x05 and 0x81 fail. The name PRINT is judged like LPT1.
INSTANTIATE_TEST_SUITE_P(Cases, ReadyRule,
                         testing::Values(ReadyCase{"lpt1_not_busy_selected", "LPT1", 0x90, true},
                                         ReadyCase{"lpt1_busy_selected", "LPT1", 0x10, true},
                                         ReadyCase{"lpt1_out_of_paper", "LPT1", 0x30, false},
                                         ReadyCase{"lpt1_io_error", "LPT1", 0x08, false},
                                         ReadyCase{"lpt1_time_out", "LPT1", 0x01, false},
                                         ReadyCase{"lpt2_acknowledge_ignored", "LPT2", 0xD0, true},
                                         ReadyCase{"other_name_parallel_rule", "PRINT", 0x90, true},
                                         ReadyCase{"other_name_data_ready_alone", "PRINT", 0x01, false},
                                         ReadyCase{"com1_data_ready", "COM1", 0x01, true},
                                         ReadyCase{"com2_transmitter_empty_only", "COM2", 0x60, false},
                                         ReadyCase{"com1_time_out", "COM1", 0x81, false},
                                         ReadyCase{"com1_parity_error", "COM1", 0x05, false},
                                         ReadyCase{"com1_other_bits_ignored", "COM1", 0x7B, true},
                                         ReadyCase{"com1_selected_means_nothing", "COM1", 0x90, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CheckPrinter, AReadyPrinterIsResetAndTheJobGoesOn) {
  PrintSession s;
  EXPECT_EQ(s.Call([&] { pronset::CheckPrinter(s.program); }), Outcome::Returned);
  // The s suffix keeps the zero bytes; as a plain C string the expected value would end after five
  // of its ten bytes.
  EXPECT_EQ(s.Printed(), "\x1b\x40\x18\x1b\x2d\x00\x14\x1b\x57\x00"s);
  EXPECT_TRUE(s.host.Tones().empty());
}

TEST(CheckPrinter, APrinterNotReadyAbandonsTheJobWithTheMessage) {
  PrintSession s(false, "COM2");
  s.host.Printer().SetStatus(StatusService::Communications, 1, 0x60);
  EXPECT_EQ(s.Call([&] { pronset::CheckPrinter(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), "");
  EXPECT_EQ(s.Text(25, 24, 28), "ERROR: Check Printer - COM2 ");
  EXPECT_EQ(s.host.AttrAt(25, 24), 0x74) << "red on light grey";
  // Column 48 is where COM2 begins, 23 cells after column 25, so the port name is checked for the
  // same colour.
  EXPECT_EQ(s.host.AttrAt(48, 24), 0x74);
  ASSERT_EQ(s.host.Tones().size(), 1u);
  EXPECT_EQ(s.host.Tones()[0].hz, 200);
  EXPECT_EQ(s.host.Tones()[0].ms, 300);
  EXPECT_EQ(s.ShownMs("ERROR: Check Printer - COM2", 25, 24), 2700);
}

// Unit 0 would pass and unit 1 fails, so leaving for the main menu proves that LPT2 reads unit 1.
TEST(CheckPrinter, ReadsTheUnitOfThePort) {
  PrintSession s(false, "LPT2");
  s.host.Printer().SetStatus(StatusService::Printer, 0, 0x90);
  s.host.Printer().SetStatus(StatusService::Printer, 1, 0x30);
  EXPECT_EQ(s.Call([&] { pronset::CheckPrinter(s.program); }), Outcome::WentToMainMenu);
}

TEST(CheckPrinter, StartUpOpensTheChannelOnThePortOfTheSettings) {
  testing_support::Session s;
  s.host.PutFile("SETUP.DAT", testing_support::SetupFile({"PRINT", "COLOR", "1", "YES", "2", "SINGLE"}));
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(s.host.Printer().PortName(), "PRINT");
  EXPECT_EQ(s.host.Printer().OpenCount(), 1);
  EXPECT_EQ(s.host.Printer().ByteCount(), 0u) << "nothing is sent at start-up";
  // The literal is split because E is a hex digit: written in one piece, the escape would take it
  // in as part of its number.
  EXPECT_EQ(s.program.PrintOptions.FontCodes,
            "\x1b"
            "E");
}

}  // namespace
}  // namespace print_tests
