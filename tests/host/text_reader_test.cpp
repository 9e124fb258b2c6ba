/*
 * A TextReader is run over data held in memory to fix how it splits lines, where it sees the end
 * and how it reads a number from a line. Text and number reads share one position in the data, and
 * each uses up a whole line with its line end, so the two can be mixed freely. Ctrl-Z ends the
 * data wherever it stands. After the end, reads keep giving empty lines and Missing.
 */
#include "host/text_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace host {
namespace {

using namespace std::string_literals;
using Status = NumberLine::Status;

// Reads lines of up to `width` characters until the reader says it is at the end.
std::vector<std::string> ReadAllLines(const std::string& data, std::size_t width) {
  std::stringbuf source(data);
  TextReader reader(source);
  std::vector<std::string> lines;
  // AtEnd is asked before each read, because ReadLine returns an empty string both for an empty
  // line and at the end.
  while (!reader.AtEnd()) {
    lines.push_back(reader.ReadLine(width));
    if (lines.size() > 100) break;  // a reader that never ends
  }
  return lines;
}

struct LineCase {
  std::string data;
  std::vector<std::string> lines;
};

TEST(TextReaderTest, LineEndsAndCtrlZ) {
  // CR, LF and CR LF each end one line, and a line end at the very end of the data starts no
  // further line. Literals are split after \x1A because a hex escape would take in a following a,
  // b or c. The s suffix keeps the zero byte, which would otherwise end the string.
  const std::vector<LineCase> cases = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},    // LF then CR: two line ends
      {"a\r\r\nb", {"a", "", "b"}},  // CR, then CR LF
      {"a\r\n\r\nb\n", {"a", "", "b"}},
      {"a\n\n", {"a", ""}},
      {"\r\n", {""}},
      {"last line", {"last line"}},
      {"", {}},
      {"\x1A", {}},
      {"\x1A"
       "abc\r\n",
       {}},
      {"a\r\n\x1A"
       "b\r\n",
       {"a"}},
      {"ab\x1A"
       "cd\r\nef",
       {"ab"}},                        // Ctrl-Z in the middle of a line
      {"a\r\x1A\n", {"a"}},            // the LF after the Ctrl-Z is never read
      {" \t x \t\r\n", {" \t x \t"}},  // no trimming
      {"\x82\xFF\x7F\x01"
       "Ab\n",
       {"\x82\xFF\x7F\x01"
        "Ab"}},
      {"a\0b\n"s, {"a\0b"s}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAllLines(c.data, 255), c.lines) << "data: " << testing::PrintToString(c.data);
  }
}

TEST(TextReaderTest, WidthKeepsTheStartAndSkipsTheRest) {
  struct WidthCase {
    std::string data;
    std::size_t width;
    std::vector<std::string> lines;
  };
  // The part beyond the width is skipped and does not turn up as the next line: "abcdefgh" at
  // width 3 gives "abc", then "nex". Width 0 still uses up one line per read. A Ctrl-Z in the
  // skipped part counts too, so "ghi" is never reached.
  const std::vector<WidthCase> cases = {
      {"abcdefgh\r\nnext\r\n", 3, {"abc", "nex"}},
      {"abcdef\rxyz\rq", 3, {"abc", "xyz", "q"}},
      {"abcdef\nxy\n", 6, {"abcdef", "xy"}},
      {"abc\r\n\r\nd", 0, {"", "", ""}},
      {"abcdef\x1A"
       "ghi\n",
       2,
       {"ab"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAllLines(c.data, c.width), c.lines)
        << "data: " << testing::PrintToString(c.data) << " width " << c.width;
  }
}

TEST(TextReaderTest, EndGivesEmptyLinesAndMissingNumbers) {
  std::stringbuf source(
      "x\r\n\x1A"
      "7\r\n");
  TextReader reader(source);
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(80), "x");
  // Several rounds show that reading at the end changes nothing and never reaches the 7 behind the
  // Ctrl-Z.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(80), "");
    const NumberLine number = reader.ReadNumberLine();
    EXPECT_EQ(number.status, Status::Missing);
    EXPECT_EQ(number.value, 0);
  }
}

TEST(TextReaderTest, NumberLines) {
  struct NumberCase {
    std::string line;
    Status status;
    long value;
  };
  // A number may follow blanks or tabs and must end at a blank, a tab or the line end; what comes
  // after that is ignored, so "9 x" is 9 but "12abc" is no number. The range is -32768 to 32767.
  // Very long numbers must be refused too: 2^64 + 5 would come out as 5 if the sum wrapped at 64
  // bits. A status other than Value goes with the value 0.
  const std::vector<NumberCase> cases = {
      {" 12", Status::Value, 12},
      {"9 x", Status::Value, 9},
      {"-3", Status::Value, -3},
      {"+4", Status::Value, 4},
      {"\t -0012\tfoo 5", Status::Value, -12},
      {"1 2", Status::Value, 1},
      {"0", Status::Value, 0},
      {"-0", Status::Value, 0},
      {"32767", Status::Value, 32767},
      {"-32768", Status::Value, -32768},
      {"abc", Status::NotANumber, 0},
      {"70000", Status::NotANumber, 0},
      {"32768", Status::NotANumber, 0},
      {"-32769", Status::NotANumber, 0},
      {"99999999999999999999999", Status::NotANumber, 0},
      {"18446744073709551621", Status::NotANumber, 0},  // 2^64 + 5
      {"12abc", Status::NotANumber, 0},
      {"1.5", Status::NotANumber, 0},
      {"0x10", Status::NotANumber, 0},
      {"+", Status::NotANumber, 0},
      {"-", Status::NotANumber, 0},
      {"--1", Status::NotANumber, 0},
      {"1-", Status::NotANumber, 0},
      {"- 1", Status::NotANumber, 0},
      {"", Status::Blank, 0},
      {"   ", Status::Blank, 0},
      {" \t ", Status::Blank, 0},
  };
  // Every line end must leave the following line in place for the next read,
  // and a blank line must not take its number from the next one.
  const std::vector<std::string> lineEnds = {"\r\n", "\r", "\n"};
  for (const auto& c : cases) {
    for (const auto& end : lineEnds) {
      // The 77 and -5 show where the first read stopped. If it left part of its line end behind,
      // the second read would find a blank line and not 77.
      std::stringbuf source(c.line + end + "77" + end + "-5");
      TextReader reader(source);
      const NumberLine first = reader.ReadNumberLine();
      const std::string where = testing::PrintToString(c.line) + " ended by " + testing::PrintToString(end);
      EXPECT_EQ(first.status, c.status) << where;
      EXPECT_EQ(first.value, c.value) << where;
      const NumberLine second = reader.ReadNumberLine();
      EXPECT_EQ(second.status, Status::Value) << where;
      EXPECT_EQ(second.value, 77) << where;
      EXPECT_EQ(reader.ReadLine(10), "-5") << where;
      EXPECT_TRUE(reader.AtEnd()) << where;
    }
  }
}

TEST(TextReaderTest, NumberAtTheEndOfTheData) {
  struct EndCase {
    std::string data;
    std::vector<Status> statuses;
  };
  // Missing means that no line was left, Blank that there was one without a number. Two spaces
  // before a Ctrl-Z are therefore Blank, and the read after them is Missing.
  const std::vector<EndCase> cases = {
      {"", {Status::Missing}},
      {"5", {Status::Value, Status::Missing}},
      {"5\x1A"
       "6\r\n",
       {Status::Value, Status::Missing}},
      {"\x1A"
       "5\r\n",
       {Status::Missing}},
      {"  \x1A"
       "5",
       {Status::Blank, Status::Missing}},
      {"\r\n", {Status::Blank, Status::Missing}},
  };
  for (const auto& c : cases) {
    std::stringbuf source(c.data);
    TextReader reader(source);
    std::vector<Status> statuses;
    // One read is made per expected status; in the cases with two, the second goes past the end.
    for (std::size_t i = 0; i < c.statuses.size(); ++i) statuses.push_back(reader.ReadNumberLine().status);
    EXPECT_EQ(statuses, c.statuses) << "data: " << testing::PrintToString(c.data);
    EXPECT_TRUE(reader.AtEnd()) << "data: " << testing::PrintToString(c.data);
  }
}

}  // namespace
}  // namespace host
