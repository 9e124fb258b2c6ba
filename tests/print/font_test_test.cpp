/*
 * Runs the font test and the font code selection against a simulated host, with keys and clicks
 * queued before the call. The test asks twice, first whether to print and then for the printer to
 * be turned on; the cases then compare the printed bytes, the screen frames and the font left in
 * PrintOptions. A finished or refused test leaves font 0, while a printer error leads to the main
 * menu with the font as it was. ApplyFont is checked separately: it sets codes without printing.
 */
#include "print/font_test.h"

#include <gtest/gtest.h>

#include "print/font_table.h"
#include "print_session.h"

namespace print_tests {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes; as a plain literal the string would end at the first one.
const std::string kReset = "\x1b@\x18\x1b-\x00\x14\x1bW\x00"s;

// The bytes of the whole page, in order. "\x1b" and "E" are separate literals because E is a hex
// digit and would be read as part of the escape. Between types, ESC @ clears the style before it
// can reach the next line. TYPE 5 changes style midway: double width for its first line, then ESC
// W 0, bold and small print for the next.
const std::string kFontTestPage = kReset +
                                  "\x1b"
                                  "E" +
                                  std::string(34, ' ') + "The Pronset\r\n" + "\r\n" + kReset +
                                  "TYPE 0  DRAFT TYPE\r\n"
                                  "\r\n"
                                  "\x1b"
                                  "ETYPE 1  BOLD TYPE\r\n"
                                  "\x1b@\r\n"
                                  "\x1bGTYPE 2  DOUBLE STRIKE TYPE\r\n"
                                  "\x1b@\r\n"
                                  "\x1b"
                                  "E\x1bGTYPE 3  BOLD AND DOUBLE STRIKE\r\n"
                                  "\x1b@\r\n"
                                  "\x1bW\x01TYPE 4  DOUBLE SIZE\r\n"
                                  "\x1b@\r\n"
                                  "\x1bW\x01\x1b"
                                  "ETYPE 5  FIRST LINE LARGE\r\n" +
                                  "\x1bW\x00\x1b"
                                  "E\x14"s +
                                  "The Next Lines Are Small (In BOLD)\r\n"
                                  "\x1b@\r\n"
                                  "\x1bW\x01\x1b"
                                  "ETYPE 6  DOUBLE SIZE AND BOLD\r\n"
                                  "\x1b@\r\n"
                                  "\x1bW\x01\x1bGTYPE 7  DOUBLE SIZE AND DOUBLE STRIKE\r\n"
                                  "\x1b@\r\n"
                                  "\x1bW\x01\x1b"
                                  "E\x1bGTYPE 8  DOUBLE SIZE/DOUBLE STRIKE/BOLD\r\n" +
                                  kReset + "\r\n";

// A program whose font was stepped from 8 to 9, with a mouse.
struct FontTestSession : PrintSession {
  FontTestSession() : PrintSession(true) { Options(9, false); }
  // Call tells a normal return from a jump to the main menu, which is how a printer error ends the
  // test.
  Outcome RunTest() {
    return Call([&] { pronset::RunFontTest(program); });
  }
};

TEST(FontTest, EnterAndAnyKeyPrintTheTestPageAndGiveDraftMode) {
  FontTestSession s;
  // Enter accepts the offer, and "q" stands for the "any key" of the second prompt.
  s.host.Enter().Keys("q");
  EXPECT_EQ(s.RunTest(), Outcome::Returned);
  EXPECT_EQ(s.Printed(), kFontTestPage);
  EXPECT_EQ(s.host.Printer().UnflushedBytes(), 0u) << "the whole page has reached the device";
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 0);
  EXPECT_EQ(s.program.PrintOptions.FontCodes, "\x1b@");
  EXPECT_GE(s.FirstFrameShowing("                Press ENTER (Click Right) To Test Fonts", 3, 24), 0);
  const int turnOn = s.FirstFrameShowing("Turn Printer On, Press ANY KEY (or CLICK)!", 19, 24);
  ASSERT_GE(turnOn, 0);
  // Screen cells count from 0, row first, while the text helpers count from 1, column first:
  // column 19 of row 24 is screen[23][18].
  EXPECT_EQ(s.host.Frames()[static_cast<std::size_t>(turnOn)].screen[23][18].attr, 0x71) << "blue on light grey";
  EXPECT_EQ(s.Text(3, 24, 73), std::string(73, ' ')) << "the message line is cleared";
  // The status is read before the heading, again after it, and once more later; the two printer
  // error tests below rely on the first two places.
  EXPECT_EQ(s.host.Printer().StatusReads(), 3);
}

TEST(FontTest, ARightClickAndAClickPrintThePage) {
  FontTestSession s;
  // The right button takes the place of Enter at the first prompt, the left button that of any key
  // at the second.
  s.host.Click(10, 10, host::kRightButton).Click(10, 10, host::kLeftButton);
  EXPECT_EQ(s.RunTest(), Outcome::Returned);
  EXPECT_EQ(s.Printed(), kFontTestPage);
}

// A middle click is passed over at both prompts. If the first one counted as an answer, the test
// would be refused and nothing printed.
TEST(FontTest, MiddleClicksAreNoAnswers) {
  FontTestSession s;
  s.host.Click(10, 10, host::kMiddleButton)
      .Click(10, 10, host::kRightButton)
      .Click(10, 10, host::kMiddleButton)
      .Click(10, 10, host::kLeftButton);
  EXPECT_EQ(s.RunTest(), Outcome::Returned);
  EXPECT_EQ(s.Printed(), kFontTestPage);
}

// `buttons` is used only when `key` is 0.
struct RefusalCase {
  const char* name;
  std::uint8_t key;  // 0: a click instead
  std::uint16_t buttons;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class FontTestRefused : public testing::TestWithParam<RefusalCase> {};

// Declining comes before the printer is touched: no status read, no byte sent, no second prompt.
// It still moves the font from 9 to 0, so the program is not left on the index that stands for the
// test.
TEST_P(FontTestRefused, PrintsNothingAndGivesDraftMode) {
  const RefusalCase& c = GetParam();
  FontTestSession s;
  if (c.key != 0) {
    s.host.Keys(std::string(1, static_cast<char>(c.key)));
  } else {
    s.host.Click(10, 10, c.buttons);
  }
  EXPECT_EQ(s.RunTest(), Outcome::Returned);
  EXPECT_EQ(s.host.Printer().ByteCount(), 0u);
  EXPECT_EQ(s.host.Printer().StatusReads(), 0);
  EXPECT_EQ(s.FirstFrameShowing("Turn Printer On", 19, 24), -1);
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 0);
  EXPECT_EQ(s.program.PrintOptions.FontCodes, "\x1b@");
}

// The left click refuses here although it is accepted at the second prompt: the first one wants
// Enter or the right button.
INSTANTIATE_TEST_SUITE_P(Cases, FontTestRefused,
                         testing::Values(RefusalCase{"letter", 'y', 0}, RefusalCase{"esc", 27, 0},
                                         RefusalCase{"space", ' ', 0}, RefusalCase{"left_click", 0, host::kLeftButton}),
                         [](const auto& test) { return std::string(test.param.name); });

// With the error status set from the start, the first check fails before any byte is sent. Font 9
// is kept together with the codes of font 8, from which it was stepped.
TEST(FontTest, APrinterOffAtTheFirstCheckLeavesTheTestStanding) {
  FontTestSession s;
  s.host.Printer().SetStatus(host::StatusService::Printer, 0, 0x30);
  s.host.Enter().Enter();
  EXPECT_EQ(s.RunTest(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), "");
  EXPECT_EQ(s.Text(25, 24, 27), "ERROR: Check Printer - LPT1");
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 9);
  EXPECT_EQ(s.program.PrintOptions.FontCodes, pronset::FontTable()[8].Codes) << "the codes it had";
}

TEST(FontTest, APrinterFailingAfterTheHeadingStopsThePageThere) {
  FontTestSession s;
  // The first read finds the printer ready and later ones find the error, so the heading is out
  // before the second check fails. What was printed stays printed, and the font is not changed to
  // 0.
  s.host.Printer().StatusAfterReads(1, 0x08);
  s.host.Enter().Enter();
  EXPECT_EQ(s.RunTest(), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), kReset +
                             "\x1b"
                             "E" +
                             std::string(34, ' ') + "The Pronset\r\n\r\n");
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 9);
}

TEST(ApplyFont, SetsTheCodesOfTheFontsAndLeavesOtherIndexesAlone) {
  PrintSession s;
  // Indexed by font number. Fonts 4 and 5 share the same codes; the switch to small print after
  // the first line of font 5 is not part of them.
  const std::vector<std::string> codes = {"\x1b@",
                                          "\x1b"
                                          "E",
                                          "\x1bG",
                                          "\x1b"
                                          "E\x1bG",
                                          "\x1bW\x01",
                                          "\x1bW\x01",
                                          "\x1bW\x01\x1b"
                                          "E",
                                          "\x1bW\x01\x1bG",
                                          "\x1bW\x01\x1b"
                                          "E\x1bG"};
  for (int font = 0; font <= 8; ++font) {
    s.program.PrintOptions.FontIndex = static_cast<std::int16_t>(font);
    pronset::ApplyFont(s.program);
    EXPECT_EQ(s.program.PrintOptions.FontCodes, codes[static_cast<std::size_t>(font)]) << "font " << font;
  }
  // The loop ended at font 8, so an index outside the table has to leave the codes of font 8 in
  // place.
  s.program.PrintOptions.FontIndex = 12;
  pronset::ApplyFont(s.program);
  EXPECT_EQ(s.program.PrintOptions.FontCodes, codes[8]);
  EXPECT_EQ(s.host.Printer().ByteCount(), 0u);
}

// Index 9 has no codes of its own here: it opens the test's first prompt. "n" declines, which
// gives font 0 just as a direct call of RunFontTest does.
TEST(ApplyFont, IndexNineOffersTheFontTest) {
  PrintSession s;
  s.program.PrintOptions.FontIndex = 9;
  s.host.Keys("n");
  EXPECT_EQ(s.Call([&] { pronset::ApplyFontOrTestFonts(s.program); }), Outcome::Returned);
  EXPECT_EQ(s.Text(3, 24, 55), "                Press ENTER (Click Right) To Test Fonts");
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 0);
}

// ApplyFont by itself treats 9 like other indexes without codes and shows no prompt, unlike
// ApplyFontOrTestFonts above. Callers that must not stop for an answer depend on this difference.
TEST(ApplyFont, AtIndexNineOnlyLeavesTheCodesAsTheyAre) {
  PrintSession s;
  s.Options(9, false);
  const std::string before = s.program.PrintOptions.FontCodes;
  EXPECT_EQ(s.Call([&] { pronset::ApplyFont(s.program); }), Outcome::Returned);
  EXPECT_EQ(s.program.PrintOptions.FontIndex, 9);
  EXPECT_EQ(s.program.PrintOptions.FontCodes, before);
  EXPECT_EQ(s.Text(3, 24, 55), std::string(55, ' ')) << "no font test offered";
}

}  // namespace
}  // namespace print_tests
