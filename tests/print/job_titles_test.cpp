// Each print job is framed once, with its title, for a port that makes a
// job of it.
#include <gtest/gtest.h>

#include <functional>

#include "job_session.h"
#include "print/font_test.h"
#include "print/label_print.h"
#include "print/print_jobs.h"

namespace print_tests {
namespace {

// One print job as the test drives it: script queues the answers the job will ask for, job is the
// program's own entry point, and title is the one title the printer port must have recorded.
struct TitleCase {
  const char* name;
  std::function<void(JobSession&)> script;
  std::function<void(pronset::Program&)> job;
  const char* title;
  friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
};

class JobTitle : public testing::TestWithParam<TitleCase> {};

// The queue of answers has to be filled before Call, since the job reads it while it runs.
// Comparing the whole list of titles, not just its first element, makes a second title or a second
// framing of the same job fail too.
TEST_P(JobTitle, FramesTheJobOnceWithItsTitle) {
  const TitleCase& c = GetParam();
  JobSession s;
  s.Stored({{"ANN.LAB", kAnn}, {"BOB.LAB", kBob}}).Options(0, false);
  s.host.PutFile("LABEL.DAT", "1\r\n\r\n");
  c.script(s);
  s.Call([&] { c.job(s.program); });
  EXPECT_EQ(s.host.Printer().JobTitles(), std::vector<std::string>{c.title});
  EXPECT_EQ(s.host.Printer().JobsEnded(), 1);
  EXPECT_EQ(s.host.Printer().UnflushedBytes(), 0u);
}

// The bounds of a_range are typed as a and b but stand in the title as A and B, so the title is
// made from the capitalised bounds. The font test has no confirmation: Enter and then q take it
// through to its end.
INSTANTIATE_TEST_SUITE_P(Cases, JobTitle,
                         testing::Values(TitleCase{"current_label", [](JobSession& s) { s.host.Keys("Y"); },
                                                   pronset::PrintCurrentLabel, "pronset4: SMITH.LAB"},
                                         TitleCase{"all_labels", [](JobSession& s) { s.host.Keys("Y"); },
                                                   pronset::PrintAllLabels, "pronset4: all labels"},
                                         TitleCase{"a_range",
                                                   [](JobSession& s) { s.host.Line("a").Line("b").Keys("Y"); },
                                                   pronset::PrintLabelRange, "pronset4: labels A to B"},
                                         TitleCase{"the_list", [](JobSession& s) { s.host.Keys("Y"); },
                                                   pronset::PrintLabelList, "pronset4: list of labels"},
                                         TitleCase{"font_test", [](JobSession& s) { s.host.Enter().Keys("q"); },
                                                   pronset::RunFontTest, "pronset4: font test"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The status is bad before the job starts, so the first check fails after the title has been given
// to the port. One title with no ended job is therefore the expected state here, unlike in the
// cases above, where both counts are 1.
TEST(JobTitle, AJobWhoseFirstCheckFailsIsBegunAndNeverEnded) {
  JobSession s;
  s.host.Printer().SetStatus(host::StatusService::Printer, 0, 0x30);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), testing_support::Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.Printer().JobTitles().size(), 1u);
  EXPECT_EQ(s.host.Printer().JobsEnded(), 0) << "the port drops the job at the failed check";
}

}  // namespace
}  // namespace print_tests
