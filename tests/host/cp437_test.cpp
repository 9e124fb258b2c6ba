/*
 * Checks the conversion between code page 437 bytes and Unicode, in single characters and in UTF-8
 * strings, and the capitals of the code page. Sample values pin the tables down, while loops over
 * the bytes check that the mapping can be reversed and that taking a capital twice changes
 * nothing.
 */
#include "host/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cp437, ShowsTheBannerHalfBlockAndLetters) {
  EXPECT_EQ(host::Cp437ToUnicode(220), U'\u2584');
  EXPECT_EQ(host::Cp437ToUnicode('A'), U'A');
  // Byte 0 shows as a blank and so shares its character with byte 32, which is why the round trip
  // below starts at 1.
  EXPECT_EQ(host::Cp437ToUnicode(0), U' ');
  EXPECT_EQ(host::Cp437ToUnicode(130), U'\u00E9');
  EXPECT_EQ(host::Cp437ToUnicode(196), U'\u2500');
}

TEST(Cp437, EveryByteFromOneUpRoundTrips) {
  std::set<char32_t> seen;
  for (int b = 1; b <= 255; ++b) {
    const char32_t c = host::Cp437ToUnicode(static_cast<std::uint8_t>(b));
    // The insert fails on a second byte with the same character; the way back could then give only
    // one of the two.
    EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " shares its character";
    EXPECT_EQ(host::UnicodeToCp437(c), b);
  }
}

TEST(Cp437, TypedCharactersWithoutAByteAreRefused) {
  EXPECT_EQ(host::UnicodeToCp437(U'\u20AC'), -1);  // euro sign
  EXPECT_EQ(host::UnicodeToCp437(U'\u4E2D'), -1);
}

TEST(Cp437, Utf8ConversionBothWays) {
  // Byte 0xDC is the lower half block and 0x81 is ü. The hex escape ends before the l, which is no
  // hex digit.
  const std::string bytes = "M\xdc\x81ller";
  const std::string utf8 = host::Cp437ToUtf8(bytes);
  EXPECT_EQ(utf8, "M\u2584\u00FCller");
  std::string back;
  ASSERT_TRUE(host::Utf8ToCp437(utf8, back));
  EXPECT_EQ(back, bytes);
  EXPECT_FALSE(host::Utf8ToCp437("\xE2\x82\xAC", back)) << "euro has no byte";
  // 0xC3 announces a two-byte sequence whose second byte is absent.
  EXPECT_FALSE(host::Utf8ToCp437("\xC3", back)) << "cut sequence";
  EXPECT_FALSE(host::Utf8ToCp437("\xFF", back)) << "not UTF-8";
}

// The upper-case table of code page 437 as MS-DOS has it: a letter with a
// capital in the set gets it, one without gets the plain capital.
TEST(Cp437, CapitalsFollowTheDosUpperCaseTable) {
  // The rows pair up by position: é becomes É, which the code page has, but à becomes a plain A
  // because À is not in it.
  const std::u32string lower = U"abcxyzüéâäàåçêëèïîìæôöòûùÿáíóúñ";
  const std::u32string upper = U"ABCXYZÜÉAÄAÅÇEEEIIIÆOÖOUUYAIOUÑ";
  ASSERT_EQ(lower.size(), upper.size());
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const char from = static_cast<char>(host::UnicodeToCp437(lower[i]));
    const char to = static_cast<char>(host::UnicodeToCp437(upper[i]));
    EXPECT_EQ(host::PcCapital(from), to) << "letter " << i;
  }
  // Capitals, signs, Greek letters, box characters and blocks stay.
  for (const char32_t same : std::u32string(U"ÇÜÉÄÅÆÖÑ¢£¥₧ƒªº¿ßπΣ─╬▄ 09.-_~")) {
    const char b = static_cast<char>(host::UnicodeToCp437(same));
    EXPECT_EQ(host::PcCapital(b), b) << static_cast<int>(static_cast<unsigned char>(b));
  }
  EXPECT_EQ(host::PcCapitals("m\x81ller.lab"), "M\x9aLLER.LAB");
}

TEST(Cp437, ACapitalIsItsOwnCapital) {
  for (int b = 0; b <= 255; ++b) {
    // File names are compared by their capitals, so a name already in capitals must not change
    // again.
    const char once = host::PcCapital(static_cast<char>(b));
    EXPECT_EQ(host::PcCapital(once), once) << b;
  }
}

}  // namespace
