/*
 * Feeds UTF-8 strings to ToPcText and checks its three results together: the code page bytes, the
 * characters that became a question mark and those written with similar ASCII characters. A table
 * supplies the cases, and a last test takes the bytes back through ToUtf8.
 */
#include "csv/pc_text.h"

#include <gtest/gtest.h>

namespace {

using pronset::csv::ToPcText;

struct TextCase {
  const char* what;
  std::string utf8;
  std::string bytes;
  // In order of appearance, as UTF-8. A byte that is not valid UTF-8 is listed as four printable
  // characters, a backslash, x and two hex digits.
  std::vector<std::string> replaced;
  // Defaults to empty so that rows without a transliteration can leave it out.
  std::vector<std::string> transliterated = {};
  // The case by its words in ctest's output.
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }
};

class ToPcTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(ToPcTextCases, GivesThePcBytesAndWhatBecameAQuestionMark) {
  const auto text = ToPcText(GetParam().utf8);
  EXPECT_EQ(text.bytes, GetParam().bytes) << GetParam().what;
  EXPECT_EQ(text.replaced, GetParam().replaced) << GetParam().what;
  EXPECT_EQ(text.transliterated, GetParam().transliterated) << GetParam().what;
}

// Some literals are split before a letter such as b or c, since a hex escape would otherwise take
// that letter as a further digit.
INSTANTIATE_TEST_SUITE_P(
    Table, ToPcTextCases,
    testing::Values(
        TextCase{"ASCII", "Mr John Smith", "Mr John Smith", {}},
        TextCase{"letters of the code page", "M\xC3\xBCller Caf\xC3\xA9 \xC2\xA3", "M\x81ller Caf\x82 \x9C", {}},
        TextCase{"box drawing and Greek", "\xE2\x95\x94\xCE\xB1", "\xC9\xE0", {}},
        TextCase{"no byte in the code page: transliterated",
                 "\xC5\xBB\xC3\xB3\xC5\x82w \xE2\x82\xAC \xE2\x80\x99\xE2\x80\x9Cx\xE2\x80\x9D \xC5\x84",
                 "Z\xA2lw EUR '\"x\" n",
                 {},
                 {"\xC5\xBB", "\xC5\x82", "\xE2\x82\xAC", "\xE2\x80\x99", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xC5\x84"}},
        TextCase{"no byte and no transliteration", "\xE2\x9C\x93\xE6\xBC\xA2", "??", {"\xE2\x9C\x93", "\xE6\xBC\xA2"}},
        TextCase{"outside the basic plane",
                 "a\xF0\x9F\x98\x80"
                 "b",
                 "a?b",
                 {"\xF0\x9F\x98\x80"}},
        TextCase{"not UTF-8",
                 "a\xFF"
                 "b\xC3",
                 "a?b?",
                 {"\\xFF", "\\xC3"}},
        TextCase{"an overlong form is not UTF-8", "\xC0\xAF", "??", {"\\xC0", "\\xAF"}},
        TextCase{"line breaks become blanks, CR LF one", "Flat 2\r\n3 Low\nRoad\rEnd", "Flat 2 3 Low Road End", {}},
        TextCase{"tabs and other controls become blanks",
                 "a\tb\x01"
                 "c\x7F",
                 "a b c ",
                 {}},
        TextCase{"glyphs of the low bytes are kept", "\xE2\x98\xBA\xE2\x99\xA5", "\x01\x03", {}},
        TextCase{"glyphs whose bytes end a line or the file are not: transliterated where they can be",
                 "\xE2\x86\x92\xE2\x99\xAA\xE2\x97\x99",
                 "->??",
                 {"\xE2\x99\xAA", "\xE2\x97\x99"},
                 {"\xE2\x86\x92"}}));

TEST(ToUtf8, GivesBackWhatToPcTextTook) {
  // Each character here has a byte of its own in the code page. A transliterated one could not
  // come back: the euro sign, for one, becomes the three letters EUR.
  const std::string utf8 = "M\xC3\xBCller \xE2\x95\x94 \xE2\x98\xBA \xC2\xA0";
  EXPECT_EQ(pronset::csv::ToUtf8(ToPcText(utf8).bytes), utf8);
}

}  // namespace
