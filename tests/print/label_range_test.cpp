/*
 * Exercises the job that prints the labels between two bounds, given by typing or by clicking
 * names in the list. Each label's first line is its own file name, so the printed bytes show which
 * labels were chosen and in what order. The bounds are capitalised, completed and put in order
 * before the names are compared with them, and the tests read them back from the program's
 * dialogue state afterwards. The confirmation comes only after a match is found, and giving no
 * first bound leaves for the main menu at once.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "job_session.h"
#include "print/print_jobs.h"

namespace print_tests {
namespace {

// The labels whose names lie between two bounds.

Lines NamedLabel(const std::string& name) { return {name, "line 2", "", "", "end"}; }

// In sorted order, as the directory lists them. The dot sorts before the letters, so B.LAB comes
// before BA.LAB.
const std::vector<std::string> kRangeNames = {"A.LAB", "B.LAB", "BA.LAB", "BZ.LAB", "C.LAB", "CA.LAB"};

// The bounds as typed, the names that must print, and the bounds as the program keeps them
// afterwards, which differ when they were capitalised, exchanged, cut or filled in.
struct RangeCase {
  const char* name;
  std::string first, last;  // typed
  std::vector<std::string> printed;
  std::string firstAfter, lastAfter;
  friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class LabelRange : public testing::TestWithParam<RangeCase> {};

// Stores the labels and picks font 0 in one column, so each label is one single row, then hands
// the same session back.
JobSession& WithRangeLabels(JobSession& s) {
  std::vector<std::pair<std::string, Lines>> stored;
  for (const std::string& name : kRangeNames) stored.emplace_back(name, NamedLabel(name));
  s.Stored(stored).Options(0, false);
  return s;
}

TEST_P(LabelRange, PrintsTheNamesBetweenTheBounds) {
  const RangeCase& c = GetParam();
  JobSession s;
  WithRangeLabels(s);
  s.host.Line(c.first).Line(c.last).Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelRange(s.program); }), Outcome::WentToMainMenu);
  std::string rows;
  for (const std::string& name : c.printed) rows += SingleRow(kPlain, NamedLabel(name));
  // Without a match the output is entirely empty: not even the reset is sent, so the search is
  // over before the printer is used.
  EXPECT_EQ(s.Printed(), c.printed.empty() ? "" : kReset + rows + kReset);
  EXPECT_EQ(s.program.Dialogue.RangeFirst, c.firstAfter);
  EXPECT_EQ(s.program.Dialogue.RangeLast, c.lastAfter);
  EXPECT_EQ(s.ShownMs("NO PRINT: No Matches Found To Print !", 22, 24), c.printed.empty() ? 1900 : 0);
  EXPECT_EQ(s.host.ScriptUsedUp(), !c.printed.empty()) << "the confirmation is asked only for a match";
}

// Bounds are compared with the whole name, extension included. B.LAB sorts after B and C.LAB after
// C, so B to C takes the names starting with B and leaves C.LAB out, and B to B takes nothing. An
// empty or blank last bound becomes a copy of the first, which finds a label only if it is a full
// name. The long bound keeps 12 characters, and as C.LAB sorts before it, CA.LAB is the only
// match.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelRange,
    testing::Values(RangeCase{"b_and_no_last_bound_match_nothing", "B", "", {}, "B", "B"},
                    RangeCase{"b_to_c_names_starting_with_b", "B", "C", {"B.LAB", "BA.LAB", "BZ.LAB"}, "B", "C"},
                    RangeCase{"c_to_a_exchanged", "C", "A", {"A.LAB", "B.LAB", "BA.LAB", "BZ.LAB"}, "A", "C"},
                    RangeCase{"lower_case_in_capitals", "b", "c", {"B.LAB", "BA.LAB", "BZ.LAB"}, "B", "C"},
                    RangeCase{"a_whole_name", "ba.lab", "", {"BA.LAB"}, "BA.LAB", "BA.LAB"},
                    RangeCase{"blank_last_bound", "bz.lab", " ", {"BZ.LAB"}, "BZ.LAB", "BZ.LAB"},
                    RangeCase{"long_bound_cut_to_12", "C.LABXXXXXXXXX", "CA.LAB", {"CA.LAB"}, "C.LABXXXXXXX", "CA.LAB"},
                    RangeCase{"beyond_every_name", "D", "Z", {}, "D", "Z"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrintLabelRange, ShowsBothPromptsAndTheCentredRange) {
  JobSession s(true);
  WithRangeLabels(s);
  s.host.Line("b").Line("c").Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelRange(s.program); }), Outcome::WentToMainMenu);
  // The first answer stays as typed through one poll at the second prompt
  // (85 + 166 ms) and the half second after the last answer.
  EXPECT_EQ(s.ShownMs("Print From Label: b", 7, 24), 251 + 500);
  EXPECT_EQ(s.ShownMs("Print To Label: c", 42, 24), 500);
  // (54 - 2) div 2 = 26 spaces before the text.
  EXPECT_EQ(s.ShownMs(std::string(26, ' ') + "Sorting From  B  To  C...", 3, 24), 1000);
  // It stays through the stop hint's pause too.
  EXPECT_EQ(s.ShownMs(std::string(26, ' ') + "Printing From  B  To  C...", 3, 24), 2000);
  // The labels of the run pass through the label on display, so its old lines have to be back at
  // the end.
  EXPECT_EQ(s.Displayed(), kDisplayed);
  EXPECT_LE(s.host.MouseCalls(2), s.host.MouseCalls(1)) << "every hide of the pointer is followed by a show";
}

struct NoBoundCase {
  const char* name;
  std::string typed;
  bool click;
  friend void PrintTo(const NoBoundCase& c, std::ostream* os) { *os << c.name; }
};

class NoFirstBound : public testing::TestWithParam<NoBoundCase> {};

// Typed text is used only when there is no click. Columns 42 to 57 are where the second prompt
// would start, so blanks there show that it was never written, and the used-up script shows that
// the one answer was taken.
TEST_P(NoFirstBound, GoesToTheMainMenuWithoutAskingTheLast) {
  const NoBoundCase& c = GetParam();
  JobSession s(c.click);
  WithRangeLabels(s);
  if (c.click) {
    s.host.Click(20, 24);  // on the message line: no name picked
  } else {
    s.host.Line(c.typed);
  }
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelRange(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.Row(24, 42, 57), std::string(16, ' ')) << "no Print To Label prompt";
  EXPECT_EQ(s.host.Printer().StatusReads(), 0);
  EXPECT_TRUE(s.host.ScriptUsedUp());
}

// An empty line, a single blank and a click beside the names all count as no first bound. This
// differs from the last bound, where a blank falls back on the first.
INSTANTIATE_TEST_SUITE_P(Cases, NoFirstBound,
                         testing::Values(NoBoundCase{"enter", "", false}, NoBoundCase{"one_blank", " ", false},
                                         NoBoundCase{"click_on_no_name", "", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace print_tests

namespace print_tests {
namespace {

// A picked bound is the full name, so the last label is included: C.LAB equals its bound and is
// printed, while a typed C leaves it out.
TEST(PrintLabelRange, BoundsPickedInTheListAreUsed) {
  JobSession s(true);
  WithRangeLabels(s);
  // The rows clicked below are worked out for the first page of the list, so the page is set
  // before the job starts.
  s.program.ListPage = 1;
  // Row r of the left column shows entry r - 2 on the first page: row 5 is
  // B.LAB, row 8 is C.LAB.
  s.host.Later().Click(45, 5).Later().Click(45, 8).Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelRange(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.program.Dialogue.RangeFirst, "B.LAB");
  EXPECT_EQ(s.program.Dialogue.RangeLast, "C.LAB");
  std::string rows;
  for (const char* name : {"B.LAB", "BA.LAB", "BZ.LAB", "C.LAB"}) rows += SingleRow(kPlain, NamedLabel(name));
  EXPECT_EQ(s.Printed(), kReset + rows + kReset);
  EXPECT_GT(s.ShownMs("Print From Label: B.LAB", 7, 24), 0) << "the picked bound is written after its prompt";
}

}  // namespace
}  // namespace print_tests
