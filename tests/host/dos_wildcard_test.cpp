/*
 * Checks host::MatchesDosPattern, which decides whether a file name on disk answers a DOS search
 * pattern. Each table row feeds one pattern and one name to a single parameterized test, and
 * refusals stand beside matches so that a matcher that accepts too much fails as well. The rows
 * share no state, so a further rule is covered by adding a row.
 */
#include "host/dos_wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

struct WildcardCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits and underscores.
  const char* name;
  std::string pattern;
  std::string dosName;
  bool matches;
  friend void PrintTo(const WildcardCase& c, std::ostream* os) { *os << c.pattern << " vs " << c.dosName; }
};

class Wildcard : public testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, MatchesAsTheDosSearchDoes) {
  const WildcardCase& k = GetParam();
  EXPECT_EQ(MatchesDosPattern(k.pattern, k.dosName), k.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wildcard,
    testing::Values(WildcardCase{"star_lab", "*.LAB", "SMITH.LAB", true},
                    WildcardCase{"star_lab_other_extension", "*.LAB", "SMITH.DAT", false},
                    WildcardCase{"star_lab_no_extension", "*.LAB", "SMITH", false},
                    WildcardCase{"star_lab_longer_extension_on_disk_is_cut", "*.LAB", "LABEL.LA", false},
                    WildcardCase{"letters_without_regard_to_case", "sm*.lab", "SMITH.LAB", true},
                    WildcardCase{"prefix", "SM*.LAB", "SMALL.LAB", true},
                    WildcardCase{"prefix_not_at_start", "SM*.LAB", "ASMITH.LAB", false},
                    WildcardCase{"prefix_equal_to_the_base", "SMITH*.LAB", "SMITH.LAB", true},
                    WildcardCase{"star_ends_the_base", "S*H.LAB", "SMALL.LAB", true},
                    WildcardCase{"question_is_one_character", "SM?TH.LAB", "SMITH.LAB", true},
                    WildcardCase{"question_is_not_two", "SM?TH.LAB", "SMIITH.LAB", false},
                    WildcardCase{"question_matches_the_padding", "A?.LAB", "A.LAB", true},
                    WildcardCase{"question_in_prefix", "?M*.LAB", "SMITH.LAB", true},
                    WildcardCase{"exact", "A.LAB", "A.LAB", true},
                    WildcardCase{"exact_shorter_name", "AB.LAB", "A.LAB", false},
                    WildcardCase{"base_cut_at_eight", "ABCDEFGHIJ*.LAB", "ABCDEFGH.LAB", true},
                    WildcardCase{"ten_char_prefix_is_fifteen_characters", "ABCDEFGHIJ*.LAB", "ABCDEFGX.LAB", false},
                    // An eleven-character prefix cut to fifteen characters leaves the
                    // extension "LA": no label file matches any more.
                    WildcardCase{"prefix_that_cuts_the_extension", "ABCDEFGHIJK*.LA", "ABCDEFGH.LAB", false},
                    WildcardCase{"cut_extension_matches_its_own", "ABCDEFGHIJK*.LA", "ABCDEFGH.LA", true},
                    WildcardCase{"twelve_char_prefix", "ABCDEFGHIJKL*.L", "ABCDEFGH.LAB", false},
                    WildcardCase{"star_extension", "SMITH.*", "SMITH.DAT", true},
                    WildcardCase{"star_extension_without_one", "SMITH.*", "SMITH", true},
                    WildcardCase{"star_alone_means_no_extension", "*", "SMITH", true},
                    WildcardCase{"star_alone_refuses_an_extension", "*", "SMITH.LAB", false},
                    WildcardCase{"star_star", "*.*", "ANY.TXT", true},
                    WildcardCase{"blank_inside", "MY*.LAB", "MY FILE.LAB", true},
                    WildcardCase{"pc_bytes_are_compared_as_they_are", "\x82*.LAB", "\x82T\x82.LAB", true},
                    WildcardCase{"accented_letters_fold", "\x82*.LAB", "\x90T.LAB", true},
                    WildcardCase{"a_plain_capital_is_no_accent", "\x90*.LAB", "ET.LAB", false},
                    WildcardCase{"empty_pattern", "", "A.LAB", false},
                    // A sort prefix with a dot must not reach SETUP.DAT or PRONSET4.HLP.
                    WildcardCase{"pattern_with_a_second_dot", "SETUP.D*.LAB", "SETUP.DAT", false},
                    WildcardCase{"pattern_with_a_second_dot_and_label", "SETUP.D*.LAB", "SETUP.LAB", false},
                    WildcardCase{"prefix_ending_in_a_dot", "PRONSET4.*.LAB", "PRONSET4.HLP", false},
                    WildcardCase{"name_with_a_second_dot", "*.*", "A.B.C", false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace host
