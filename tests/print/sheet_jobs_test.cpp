// Print jobs on a port that lays them onto label sheets: each job is
// handed on whole, from its plan, just before the printer check that ends
// it, and that check's failure is the program's own message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job_session.h"
#include "print/font_test.h"
#include "print/label_print.h"
#include "print/print_jobs.h"

namespace print_tests {
namespace {

using host::LabelFace;
using host::LabelJobKind;

// Copies a label's lines into the vector type that a job label holds, so that the two can be
// compared directly.
std::vector<std::string> LinesOf(const Lines& lines) { return {lines.begin(), lines.end()}; }

// The first line of each label of a job.
std::vector<std::string> FirstLines(const host::LabelJob& job) {
  std::vector<std::string> firsts;
  // A label without lines still adds an empty string, which keeps the result as long as the job
  // and its positions in step.
  for (const host::JobLabel& label : job.labels) firsts.push_back(label.lines.empty() ? "" : label.lines.front());
  return firsts;
}

// Switches the emulated printer to taking whole label jobs before a test starts its own; without
// this the port receives bytes, as the last test shows.
struct SheetSession : JobSession {
  SheetSession() { host.Printer().TakeLabelJobs(true); }
  const std::vector<host::LabelJob>& Jobs() { return host.Printer().LabelJobs(); }
  // The job was handed on just before the last status reading.
  bool HandedBeforeTheLastCheck() {
    // LabelJobReads holds the number of status readings made when a job was handed on. With three
    // readings in total, as in the font test, the single entry must be 2. A second job fails the
    // size test, which also guards the index.
    const auto& reads = host.Printer().LabelJobReads();
    return reads.size() == 1 && reads[0] == host.Printer().StatusReads() - 1;
  }
};

TEST(SheetPrinterJobs, PrintAllHandsEveryLabelOfEveryPassInOrderWithTheFontsFace) {
  SheetSession s;
  // Three labels in two passes make six. The passes follow one another, so Ann comes again after
  // Cat and not directly after herself.
  s.Stored({{"ANN.LAB", kAnn}, {"BOB.LAB", kBob}, {"CAT.LAB", kCat}}).Options(1, true, 2);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  ASSERT_EQ(s.Jobs().size(), 1u);
  const host::LabelJob& job = s.Jobs()[0];
  EXPECT_EQ(job.kind, LabelJobKind::Labels);
  EXPECT_EQ(job.title, "pronset4: all labels");
  EXPECT_EQ(FirstLines(job),
            (std::vector<std::string>{"Ann Able", "Bob Brown", "Cat Cole", "Ann Able", "Bob Brown", "Cat Cole"}))
      << "two across is ignored: the labels in the order they print";
  EXPECT_EQ(job.labels[1].lines, LinesOf(kBob));
  EXPECT_EQ(job.labels[0].face, LabelFace::Bold);
  EXPECT_TRUE(s.HandedBeforeTheLastCheck());
  // The run loads label after label, yet the one on display beforehand has to be there again at
  // the end.
  EXPECT_EQ(s.Displayed(), kDisplayed);
}

TEST(SheetPrinterJobs, AKeyThatStopsARunHandsOnlyTheRowsPrinted) {
  SheetSession s;
  s.Stored({{"ANN.LAB", kAnn}, {"BOB.LAB", kBob}, {"CAT.LAB", kCat}}).Options(0, false, 2);
  // Y starts the run and the later x stops it after two of the six planned labels. The job
  // therefore has to be built from what was printed and not from the whole plan.
  s.host.Keys("Y").Later().Keys("x");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  ASSERT_EQ(s.Jobs().size(), 1u);
  EXPECT_EQ(FirstLines(s.Jobs()[0]), (std::vector<std::string>{"Ann Able", "Bob Brown"}));
  EXPECT_EQ(s.Jobs()[0].labels[0].face, LabelFace::Regular);
}

TEST(SheetPrinterJobs, ARangeHandsItsLabels) {
  SheetSession s;
  s.Stored({{"ANN.LAB", kAnn}, {"BOB.LAB", kBob}, {"CAT.LAB", kCat}}).Options(4, false);
  // The answers follow the order of the questions: first bound, last bound, confirmation. Typed in
  // small letters, the bounds appear as capitals in the title, and ANN.LAB falls before the first
  // one.
  s.host.Line("b").Line("d").Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelRange(s.program); }), Outcome::WentToMainMenu);
  ASSERT_EQ(s.Jobs().size(), 1u);
  EXPECT_EQ(s.Jobs()[0].title, "pronset4: labels B to D");
  EXPECT_EQ(FirstLines(s.Jobs()[0]), (std::vector<std::string>{"Bob Brown", "Cat Cole"}));
  EXPECT_EQ(s.Jobs()[0].labels[0].face, LabelFace::Large) << "double size";
}

TEST(SheetPrinterJobs, TheCurrentLabelIsHandedOnceACopy) {
  SheetSession s;
  // Three copies give three entries with the same lines; the two-column setting does not pair them
  // up.
  s.Options(5, true, 3);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  ASSERT_EQ(s.Jobs().size(), 1u);
  const host::LabelJob& job = s.Jobs()[0];
  EXPECT_EQ(job.title, "pronset4: SMITH.LAB");
  ASSERT_EQ(job.labels.size(), 3u);
  EXPECT_EQ(job.labels[2].lines, LinesOf(kDisplayed));
  EXPECT_EQ(job.labels[2].face, LabelFace::BigFirstLine);
  EXPECT_TRUE(s.HandedBeforeTheLastCheck());
}

TEST(SheetPrinterJobs, ACheckThatFailsAfterTheJobShowsTheProgramsMessage) {
  SheetSession s;
  // The first reading is good and the later ones give 0x01, which is not ready on LPT1. The job
  // has gone out by then, so it is still counted although the message appears.
  s.host.Printer().StatusAfterReads(1, 0x01);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Jobs().size(), 1u);
  EXPECT_EQ(s.ShownMs("ERROR: Check Printer - LPT1", 25, 24), 2700);
}

TEST(SheetPrinterJobs, AFirstCheckThatFailsHandsNothing) {
  SheetSession s;
  // Here the very first reading fails, so the program leaves before there is anything to hand on.
  s.host.Printer().StatusAfterReads(0, 0x01);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  EXPECT_TRUE(s.Jobs().empty());
  EXPECT_EQ(s.Text(25, 24, 27), "ERROR: Check Printer - LPT1");
}

TEST(SheetPrinterJobs, TheListHandsTheNamesWithoutTheEmptyEntry) {
  SheetSession s;
  s.Stored({{"ANN.LAB", kAnn}, {"BOB.LAB", kBob}});
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelList(s.program); }), Outcome::WentToMainMenu);
  ASSERT_EQ(s.Jobs().size(), 1u);
  EXPECT_EQ(s.Jobs()[0].kind, LabelJobKind::NameList);
  EXPECT_EQ(FirstLines(s.Jobs()[0]), (std::vector<std::string>{"ANN.LAB", "BOB.LAB"}));
  EXPECT_TRUE(s.HandedBeforeTheLastCheck());
}

TEST(SheetPrinterJobs, TheFontTestHandsASampleOfEachFontBeforeItsLastCheck) {
  SheetSession s;
  s.host.Enter().Keys("q");
  EXPECT_EQ(s.Call([&] { pronset::RunFontTest(s.program); }), Outcome::Returned);
  ASSERT_EQ(s.Jobs().size(), 1u);
  const host::LabelJob& job = s.Jobs()[0];
  EXPECT_EQ(job.kind, LabelJobKind::FontTest);
  EXPECT_EQ(job.title, "pronset4: font test");
  // Labels are in order of type number, starting at 0, so index 5 holds TYPE 5. Nine samples
  // therefore end with type 8.
  ASSERT_EQ(job.labels.size(), 9u);
  EXPECT_EQ(job.labels[1].lines, std::vector<std::string>{"TYPE 1  BOLD TYPE"});
  EXPECT_EQ(job.labels[5].lines,
            (std::vector<std::string>{"TYPE 5  FIRST LINE LARGE", "The Next Lines Are Small (In BOLD)"}));
  EXPECT_TRUE(s.HandedBeforeTheLastCheck());
  // Two readings come before the job and one after it, which is the count that
  // HandedBeforeTheLastCheck relies on.
  EXPECT_EQ(s.host.Printer().StatusReads(), 3);
}

TEST(SheetPrinterJobs, APortOfBytesIsHandedNoJob) {
  // A plain JobSession leaves label jobs switched off, so the output is the byte stream itself: a
  // reset, the row of the label and a closing reset.
  JobSession s;
  s.Stored({{"ANN.LAB", kAnn}});
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  EXPECT_TRUE(s.host.Printer().LabelJobs().empty());
  EXPECT_EQ(s.Printed(), kReset + SingleRow(kPlain, kAnn) + kReset);
}

}  // namespace
}  // namespace print_tests
