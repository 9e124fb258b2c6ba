/*
 * Checks the job that prints the label on display, byte for byte, against expected output
 * assembled from the printer codes and padding helpers below. Each layout case sets the label and
 * the print options, answers the confirmation and compares what reached the printer between an
 * opening and a closing reset. One-column and two-column layouts follow different rules for
 * margins, padding and a line reading EOF, so they have separate sets of cases. The remaining
 * tests cover the ways a job does not run to its end: nothing to print, a declined confirmation
 * and a printer that fails before the last check.
 */
#include "print/label_print.h"

#include <gtest/gtest.h>

#include <array>

#include "print_session.h"

namespace print_tests {
namespace {

using namespace std::string_literals;

// The s suffix is needed because the codes contain zero bytes. Built from a plain literal the
// string would stop before the first of them and keep 5 of its 10 bytes.
const std::string kReset = "\x1b@\x18\x1b-\x00\x14\x1bW\x00"s;
// The literal is split because a hex escape takes in every hex digit that follows: written in one
// piece, the E would become part of the escape and not a letter of its own.
const std::string kBold =
    "\x1b"
    "E";
const std::string kWide = "\x1bW\x01"s;
// First Line Big after each line: double width off, bold, DC4, two spaces.
const std::string kSmallAgain =
    "\x1bW\x00\x1b"
    "E\x14  "s;
// First Line Big in two columns, before each line end: double width off, DC4, two spaces.
const std::string kRowSmallAgain = "\x1bW\x00\x14  "s;

// Text already at or over the width comes back whole, which matches the program: long lines are
// not cut. The test also keeps the unsigned subtraction from wrapping.
std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}
std::string Spaces(std::size_t n) { return std::string(n, ' '); }

using Lines = std::array<std::string, 5>;
// The third line is empty on purpose: an empty line in the middle of a label still prints its
// margin and line end.
const Lines kSmith = {"John Smith", "1 High St", "", "Town", "AB1 2CD"};

// One label with its options and the bytes they must give. The value of spaces is the number of
// line ends after each label or row, so 1 leaves one blank line and 3 leaves three.
struct LayoutCase {
  const char* name;
  int font;
  bool twoColumns;
  int copies;
  int spaces;
  Lines lines;
  std::string body;  // what is printed between the two resets
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class Layout : public testing::TestWithParam<LayoutCase> {};

// The expected body leaves out the resets, which stand once around the whole job and not around
// each copy. Since the comparison is on the full output, stray bytes before, between or after the
// labels fail as well.
TEST_P(Layout, PrintsTheseBytes) {
  const LayoutCase& c = GetParam();
  PrintSession s;
  s.Label(c.lines[0], c.lines[1], c.lines[2], c.lines[3], c.lines[4]).Options(c.font, c.twoColumns, c.copies, c.spaces);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), kReset + c.body + kReset);
  EXPECT_EQ(s.host.Printer().UnflushedBytes(), 0u) << "the whole job has reached the device";
}

// The plain margin is four spaces. The double-size form below has two, since each space is then
// twice as wide and the text starts at the same place on paper.
const std::string kSmithPlain = "    John Smith\r\n    1 High St\r\n    \r\n    Town\r\n    AB1 2CD\r\n";
const std::string kSmithDouble = "  John Smith\r\n  1 High St\r\n  \r\n  Town\r\n  AB1 2CD\r\n";

INSTANTIATE_TEST_SUITE_P(
    OneColumn, Layout,
    testing::Values(
        LayoutCase{"plain_font", 0, false, 1, 1, kSmith, "\x1b@" + kSmithPlain + "\r\n"},
        LayoutCase{"double_size_two_copies", 4, false, 2, 1, kSmith,
                   kWide + kSmithDouble + "\r\n" + kWide + kSmithDouble + "\r\n"},
        LayoutCase{"first_line_big", 5, false, 1, 1, kSmith,
                   kWide + kBold + "  John Smith\r\n" + kSmallAgain + "  1 High St\r\n" + kSmallAgain + "  \r\n" +
                       kSmallAgain + "  Town\r\n" + kSmallAgain + "  AB1 2CD\r\n" + kSmallAgain + "\r\n"},
        LayoutCase{
            "eof_at_line_2", 1, false, 1, 1, {"John", "EOF", "x", "y", "z"}, kBold + "    John\r\n    EOF\r\n\r\n"},
        LayoutCase{
            "empty_lines", 2, false, 1, 1, {"", "", "", "", ""}, "\x1bG    \r\n    \r\n    \r\n    \r\n    \r\n\r\n"},
        LayoutCase{"spaces_3", 3, false, 1, 3, kSmith,
                   "\x1b"
                   "E\x1bG" +
                       kSmithPlain + "\r\n\r\n\r\n"},
        LayoutCase{"two_columns_one_copy", 1, true, 1, 1, kSmith, kBold + kSmithPlain + "\r\n"},
        LayoutCase{"standing_test_index", 9, false, 1, 1, kSmith,
                   "\x1bW\x01\x1b"
                   "E\x1bG" +
                       kSmithDouble + "\r\n"},
        LayoutCase{"long_line_whole",
                   0,
                   false,
                   1,
                   1,
                   {std::string(31, 'L'), "", "", "", ""},
                   "\x1b@    " + std::string(31, 'L') + "\r\n    \r\n    \r\n    \r\n    \r\n\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// Rows of two labels: the worked example (Bold Face, 3 copies, a line 1 of
// 10 characters): a pair row, then a single row.
std::string WorkedExample() {
  const Lines lines = {"ABCDEFGHIJ", "Line 2", "Line 3", "", "Line 5"};
  // Columns of the pair row: a margin of 4, then 10 characters padded by 19 to a width of 29, then
  // a gap of 13. The second label thus starts after 4 + 29 + 13 = 46 characters.
  std::string pairRow = kBold + "    ABCDEFGHIJ" + Spaces(19) + Spaces(13) + "ABCDEFGHIJ" + Spaces(19) + "\r\n";
  std::string singleRow = kBold + "    ABCDEFGHIJ" + Spaces(19) + "\r\n";
  for (std::size_t n = 1; n < 5; ++n) {
    pairRow += "    " + Pad(lines[n], 29) + Spaces(13) + Pad(lines[n], 29) + "\r\n";
    singleRow += "    " + Pad(lines[n], 29) + "\r\n";
  }
  // Three copies fill one row of two and leave one over, and each row is followed by its own blank
  // line.
  return pairRow + "\r\n" + singleRow + "\r\n";
}

std::string FirstLineBigRow(const std::string& line1, const Lines& lines, bool pair) {
  std::string row = kWide + kBold + " " + line1 + (pair ? "    " + line1 : "") + kRowSmallAgain + "\r\n";
  for (std::size_t n = 1; n < 5; ++n) {
    row += "  " + Pad(lines[n], 29) + (pair ? Spaces(13) + Pad(lines[n], 29) : "") + kRowSmallAgain + "\r\n";
  }
  return row;
}

const Lines kLongFirst = {"Eighteen chars abc", "Line 2", "", "Line 4", "Line 5"};

INSTANTIATE_TEST_SUITE_P(
    TwoColumns, Layout,
    testing::Values(
        LayoutCase{"worked_example", 1, true, 3, 1, {"ABCDEFGHIJ", "Line 2", "Line 3", "", "Line 5"}, WorkedExample()},
        LayoutCase{"first_line_big_18_characters", 5, true, 2, 2, kLongFirst,
                   FirstLineBigRow("Eighteen chars abc", kLongFirst, true) + "\r\n\r\n"},
        LayoutCase{"first_line_big_single_row", 5, true, 3, 1, kSmith,
                   FirstLineBigRow(Pad("John Smith", 17), kSmith, true) + "\r\n" +
                       FirstLineBigRow(Pad("John Smith", 17), kSmith, false) + "\r\n"},
        LayoutCase{"eof_is_no_marker",
                   0,
                   true,
                   2,
                   1,
                   {"A", "EOF", "C", "D", "E"},
                   "\x1b@    " + Pad("A", 29) + Spaces(13) + Pad("A", 29) + "\r\n    " + Pad("EOF", 29) + Spaces(13) +
                       Pad("EOF", 29) + "\r\n    " + Pad("C", 29) + Spaces(13) + Pad("C", 29) + "\r\n    " +
                       Pad("D", 29) + Spaces(13) + Pad("D", 29) + "\r\n    " + Pad("E", 29) + Spaces(13) +
                       Pad("E", 29) + "\r\n\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TwoColumnLayout, LeavesTheLabelsLinesExtended) {
  PrintSession s;
  s.Label("ABCDEFGHIJ", "", std::string(31, 'x')).Options(5, true, 2);
  s.host.Keys("y");
  s.Call([&] { pronset::PrintCurrentLabel(s.program); });
  EXPECT_EQ(s.program.CurrentLabel.Lines[1], Pad("ABCDEFGHIJ", 17)) << "line 1 of First Line Big: 17";
  EXPECT_EQ(s.program.CurrentLabel.Lines[2], Spaces(29));
  EXPECT_EQ(s.program.CurrentLabel.Lines[3], std::string(31, 'x')) << "nothing is cut";
}

struct GuardCase {
  const char* name;
  bool present;
  const char* fileName;
  friend void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }
};

class NothingToPrint : public testing::TestWithParam<GuardCase> {};

// The refusal comes before the confirmation, so no key is queued, and before the first check, so
// the printer's status is never read. The text lines hold a name in each case, which shows that
// they play no part in the decision.
TEST_P(NothingToPrint, IsRefusedWithTheNotice) {
  PrintSession s;
  s.Label("John Smith");
  s.program.CurrentLabel.Present = GetParam().present;
  s.program.CurrentLabel.FileName = GetParam().fileName;
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.ShownMs("NO PRINT: No Label(s) Found To Print !", 20, 24), 1900);
  EXPECT_EQ(s.host.AttrAt(20, 24), 0x71) << "blue on light grey";
  EXPECT_EQ(s.TonesOf(200), 1);
  EXPECT_EQ(s.host.Printer().StatusReads(), 0);
  EXPECT_EQ(s.host.Printer().ByteCount(), 0u);
}

// Either condition is enough by itself: a label that is not present is refused even with a file
// name, and so is a present one whose file name is NONE.
INSTANTIATE_TEST_SUITE_P(Cases, NothingToPrint,
                         testing::Values(GuardCase{"not_present", false, "SMITH.LAB"},
                                         GuardCase{"no_file", true, "NONE"},
                                         GuardCase{"first_screen_entry", false, "NONE"}),
                         [](const auto& test) { return std::string(test.param.name); });

struct AnswerCase {
  const char* name;
  std::string keys;       // typed after the click, if any
  std::uint16_t buttons;  // a click instead, when not 0
  bool prints;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class Confirmation : public testing::TestWithParam<AnswerCase> {};

// A click is queued before the keys, so in the middle-button case the click is seen first, gives
// no answer, and the n behind it decides. The question must appear whatever the answer, while the
// printing message shows only after a yes.
TEST_P(Confirmation, PrintsOnlyOnYes) {
  const AnswerCase& c = GetParam();
  PrintSession s(true);
  s.Label("John Smith");
  if (c.buttons != 0) s.host.Click(10, 10, c.buttons);
  s.host.Keys(c.keys);
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.Printer().ByteCount() > 0, c.prints);
  EXPECT_GE(s.FirstFrameShowing("CONFIRM PRINT (Y/n)? ", 29, 24), 0);
  EXPECT_EQ(s.ShownMs("                         Setting / Printing Label...", 3, 24), c.prints ? 600 : 0);
}

// In other_keys_ignored the x, q and 1 are passed over until Y is read. Right button down means
// no, even when the left is down with it.
INSTANTIATE_TEST_SUITE_P(Cases, Confirmation,
                         testing::Values(AnswerCase{"enter", "\r", 0, true}, AnswerCase{"upper_y", "Y", 0, true},
                                         AnswerCase{"lower_y", "y", 0, true},
                                         AnswerCase{"other_keys_ignored", "xq1Y", 0, true},
                                         AnswerCase{"left_click", "", host::kLeftButton, true},
                                         AnswerCase{"middle_click_is_no_answer", "n", host::kMiddleButton, false},
                                         AnswerCase{"esc", "\x1b", 0, false}, AnswerCase{"upper_n", "N", 0, false},
                                         AnswerCase{"lower_n", "n", 0, false},
                                         AnswerCase{"right_click", "", host::kRightButton, false},
                                         AnswerCase{"both_buttons", "", host::kLeftButton | host::kRightButton, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The status turns bad after one read, so the first check passes and the second, at the end of the
// job, fails. The whole label has been sent by then; what the failure leaves out is the closing
// reset.
TEST(PrintCurrentLabel, APrinterFailingBeforeTheLastCheckKeepsWhatWasPrinted) {
  PrintSession s;
  s.Label("John Smith", "1 High St", "", "Town", "AB1 2CD").Options(0, false);
  s.host.Printer().StatusAfterReads(1, 0x30);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), kReset + "\x1b@" + kSmithPlain + "\r\n") << "no reset after the failing check";
  EXPECT_EQ(s.Text(25, 24, 27), "ERROR: Check Printer - LPT1");
}

// Failing writes do not stop the job when they happen. Both status reads still take place, and the
// error is shown at the second.
TEST(PrintCurrentLabel, WritesThatFailAreReportedAtTheLastCheck) {
  PrintSession s;
  s.Label("John Smith");
  s.host.Printer().FailWrites(true);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.Printer().StatusReads(), 2);
  EXPECT_EQ(s.ShownMs("ERROR: Check Printer - LPT1", 25, 24), 2700);
}

}  // namespace
}  // namespace print_tests
