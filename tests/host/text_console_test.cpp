/*
 * These tests drive a TextConsole through its window, cursor, colour and line input calls and then
 * look at the cells it holds. SetWindow takes screen coordinates, while GotoXY, WhereX and WhereY
 * count from the window's corner; RowText, At and the Cursor calls count from the screen's. Line
 * input is fed by a scripted keyboard and checked both for the text returned and for the echo left
 * in the window.
 */
#include "host/text_console.h"

#include <gtest/gtest.h>

#include <deque>

#include "host/keyboard.h"

namespace {

using host::TextConsole;

// Hands out the given bytes in order. When they run out it throws, so a line input that misses its
// Enter fails the test instead of waiting for ever.
class FakeKeyboard : public host::Keyboard {
 public:
  explicit FakeKeyboard(std::string keys) : keys_(keys.begin(), keys.end()) {}
  bool KeyPressed() override { return !keys_.empty(); }
  // The line input takes every key waiting: it never reads through the
  // buffer that drops keys.
  std::uint8_t ReadKey() override { throw std::logic_error("a line is read with ReadLineKey"); }
  std::uint8_t ReadLineKey() override {
    if (keys_.empty()) throw std::runtime_error("no key left");
    const auto key = static_cast<std::uint8_t>(keys_.front());
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<char> keys_;
};

TEST(TextConsole, WritesWrapAtTheWindowsRightEdge) {
  TextConsole c;
  ASSERT_TRUE(c.SetWindow(10, 5, 14, 7));
  // The window is five columns wide, so f and g go to its second row and the cursor ends at window
  // column 3.
  c.Write("abcdefg");
  EXPECT_EQ(c.RowText(5, 10, 14), "abcde");
  EXPECT_EQ(c.RowText(6, 10, 14), "fg   ");
  EXPECT_EQ(c.WhereX(), 3);
  EXPECT_EQ(c.WhereY(), 2);
  EXPECT_EQ(c.At(9, 5).ch, ' ');
  EXPECT_EQ(c.At(15, 5).ch, ' ');
}

TEST(TextConsole, LeavingTheBottomRowScrollsOnlyTheWindow) {
  TextConsole c;
  c.Write("outside");
  ASSERT_TRUE(c.SetWindow(3, 2, 6, 3));
  c.WriteLine("one");
  // The line end after "two" leaves the bottom row and moves "two" up over "one", which is lost.
  c.WriteLine("two");
  c.Write("six");
  EXPECT_EQ(c.RowText(2, 3, 6), "two ");
  EXPECT_EQ(c.RowText(3, 3, 6), "six ");
  EXPECT_EQ(c.RowText(1, 1, 7), "outside");
}

TEST(TextConsole, WritingTheBottomRightCellScrollsAtOnce) {
  TextConsole c;
  ASSERT_TRUE(c.SetWindow(1, 1, 4, 2));
  // Seven characters fill all but the last of the window's 4 * 2 = 8 cells, so nothing has
  // scrolled yet.
  c.Write("abcdwxy");
  EXPECT_EQ(c.RowText(1, 1, 4), "abcd");
  c.Write("z");  // the last cell: the window scrolls immediately
  EXPECT_EQ(c.RowText(1, 1, 4), "wxyz");
  EXPECT_EQ(c.RowText(2, 1, 4), "    ");
  EXPECT_EQ(c.WhereY(), 2);
  EXPECT_EQ(c.WhereX(), 1);
}

TEST(TextConsole, LineEndOnTheLastRowOfATwoRowWindowDoesNotScroll) {
  TextConsole c;
  ASSERT_TRUE(c.SetWindow(3, 24, 75, 25));
  c.WriteLine("menu");
  EXPECT_EQ(c.RowText(24, 3, 6), "menu");
  EXPECT_EQ(c.CursorColumn(), 3);
  EXPECT_EQ(c.CursorRow(), 25);
}

TEST(TextConsole, RefusesBadRectangles) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{0, 1, 10, 10}, {1, 0, 10, 10}, {5, 1, 4, 10}, {1, 5, 10, 4}, {1, 1, 81, 25}, {1, 1, 80, 26}};
  for (const Case& k : cases) {
    TextConsole c;
    ASSERT_TRUE(c.SetWindow(2, 2, 5, 5));
    EXPECT_FALSE(c.SetWindow(k.x1, k.y1, k.x2, k.y2)) << k.x1 << "," << k.y1 << "," << k.x2 << "," << k.y2;
    c.Write("x");
    EXPECT_EQ(c.At(2, 2).ch, 'x') << "the old window stays current";
  }
}

TEST(TextConsole, GotoOutsideTheWindowKeepsTheCursor) {
  TextConsole c;
  ASSERT_TRUE(c.SetWindow(10, 10, 19, 12));
  // Window position 3, 2 is screen column 10 + 3 - 1 = 12 and row 10 + 2 - 1 = 11. The three moves
  // after it leave the 10 x 3 window and are ignored whole, not cut to its edge.
  c.GotoXY(3, 2);
  c.GotoXY(11, 1);
  c.GotoXY(1, 4);
  c.GotoXY(0, 1);
  EXPECT_EQ(c.CursorColumn(), 12);
  EXPECT_EQ(c.CursorRow(), 11);
}

TEST(TextConsole, ClearUsesTheCurrentColours) {
  TextConsole c;
  ASSERT_TRUE(c.SetWindow(2, 2, 4, 3));
  c.SetForeground(15);
  c.SetBackground(1);
  c.ClearWindow();
  // Background 1 and foreground 15 combine to 1 * 16 + 15 = 0x1F.
  EXPECT_EQ(c.At(2, 2).attr, 0x1F);
  EXPECT_EQ(c.At(4, 3).attr, 0x1F);
  EXPECT_EQ(c.At(5, 3).attr, TextConsole::kStartAttr);
  c.Write("ab");
  c.GotoXY(2, 1);
  c.SetBackground(7);
  c.ClearToEndOfRow();
  // Clearing starts with the cursor's own cell, so b goes and a stays, in its old colour.
  EXPECT_EQ(c.RowText(2, 2, 4), "a  ");
  EXPECT_EQ(c.At(3, 2).attr, 0x7F);
  EXPECT_EQ(c.At(2, 2).attr, 0x1F);
}

struct LineInputCase {
  const char* name;
  std::string keys;
  std::size_t keep;
  std::string expected;
  // GoogleTest calls this to print a parameter, so a failure shows the case name and not raw key
  // bytes.
  friend void PrintTo(const LineInputCase& c, std::ostream* os) { *os << c.name; }
};

class LineInput : public ::testing::TestWithParam<LineInputCase> {};

TEST_P(LineInput, KeepsWhatTheReaderAsksFor) {
  const LineInputCase& k = GetParam();
  TextConsole c;
  FakeKeyboard keys(k.keys);
  EXPECT_EQ(c.ReadLine(keys, k.keep), k.expected);
  EXPECT_FALSE(keys.KeyPressed()) << "Enter ends the read";
}

// The extended case gives its length, 7, because the text holds zero bytes that would otherwise
// end it. A 0 makes the next byte be ignored too, so H and ; are not typed. In esc_erases the
// literal is split, as \x1b would take in the d and e.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineInput,
    ::testing::Values(LineInputCase{"plain", "abc\r", 31, "abc"}, LineInputCase{"empty", "\r", 31, ""},
                      LineInputCase{"backspace", "abc\bd\r", 31, "abd"},
                      LineInputCase{"backspace_on_empty", "\b\bx\r", 31, "x"},
                      LineInputCase{"esc_erases",
                                    "abc\x1b"
                                    "de\r",
                                    31, "de"},
                      LineInputCase{"extended_ignored", std::string("a\0Hb\0;\r", 7), 31, "ab"},
                      LineInputCase{"control_ignored", "a\x01\tb\r", 31, "ab"},
                      LineInputCase{"cut_to_keep", std::string(40, 'x') + "\r", 31, std::string(31, 'x')},
                      LineInputCase{"pc_bytes_kept", "\x81\xdc\r", 31, "\x81\xdc"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LineInputEcho, EchoesTheLineAndRubsOut) {
  TextConsole c;
  ASSERT_TRUE(c.SetWindow(3, 3, 35, 9));
  c.GotoXY(2, 2);
  // Two backspaces reduce "hello" to "hel", and "p!" completes it. The echo starts at screen
  // column 3 + 2 - 1 = 4.
  FakeKeyboard keys("hello\b\bp!\r");
  EXPECT_EQ(c.ReadLine(keys, 31), "help!");
  EXPECT_EQ(c.RowText(4, 4, 10), "help!  ");
  EXPECT_EQ(c.WhereX(), 1) << "Enter is echoed as a line end";
  EXPECT_EQ(c.WhereY(), 3);
}

TEST(LineInputEcho, EscapeBlanksTheEchoAcrossAWrap) {
  TextConsole c;
  ASSERT_TRUE(c.SetWindow(1, 1, 4, 3));
  // The echo of six characters fills row 1 and runs into row 2, so Esc has to go back over the
  // wrap before z is written.
  FakeKeyboard keys("abcdef\x1bz\r");
  EXPECT_EQ(c.ReadLine(keys, 31), "z");
  EXPECT_EQ(c.RowText(1, 1, 4), "z   ");
  EXPECT_EQ(c.RowText(2, 1, 4), "    ");
}

}  // namespace
