#include "host/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cp437, ShowsTheBannerHalfBlockAndLetters) {
  EXPECT_EQ(host::Cp437ToUnicode(220), U'\u2584');
  EXPECT_EQ(host::Cp437ToUnicode('A'), U'A');
  EXPECT_EQ(host::Cp437ToUnicode(0), U' ');
  EXPECT_EQ(host::Cp437ToUnicode(130), U'\u00E9');
  EXPECT_EQ(host::Cp437ToUnicode(196), U'\u2500');
}

TEST(Cp437, EveryByteFromOneUpRoundTrips) {
  std::set<char32_t> seen;
  for (int b = 1; b <= 255; ++b) {
    const char32_t c = host::Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " shares its character";
    EXPECT_EQ(host::UnicodeToCp437(c), b);
  }
}

TEST(Cp437, TypedCharactersWithoutAByteAreRefused) {
  EXPECT_EQ(host::UnicodeToCp437(U'\u20AC'), -1);  // euro sign
  EXPECT_EQ(host::UnicodeToCp437(U'\u4E2D'), -1);
}

TEST(Cp437, Utf8ConversionBothWays) {
  const std::string bytes = "M\xdc\x81ller";
  const std::string utf8 = host::Cp437ToUtf8(bytes);
  EXPECT_EQ(utf8, "M\u2584\u00FCller");
  std::string back;
  ASSERT_TRUE(host::Utf8ToCp437(utf8, back));
  EXPECT_EQ(back, bytes);
  EXPECT_FALSE(host::Utf8ToCp437("\xE2\x82\xAC", back)) << "euro has no byte";
  EXPECT_FALSE(host::Utf8ToCp437("\xC3", back)) << "cut sequence";
  EXPECT_FALSE(host::Utf8ToCp437("\xFF", back)) << "not UTF-8";
}

}  // namespace
