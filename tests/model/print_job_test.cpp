// Print jobs as plans: the rows a run prints, the plan of the label on
// display, the list's pages and the label files a run reads.
#include "model/print_job.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "support/scripted_host.h"

namespace model_tests {
namespace {

using pronset::PlannedLabel;
using pronset::PrintJobPlan;
using pronset::PrintRow;

// A row written as "0", "0+1" or, first of a pass, "|0+1".
std::string RowText(const PrintRow& row) {
  // The bar makes the start of a pass visible, so a case can tell two passes of one row from one
  // pass of two rows.
  std::string text = row.StartsPass ? "|" : "";
  text += std::to_string(row.Left);
  if (row.Right) text += "+" + std::to_string(*row.Right);
  return text;
}

struct RowsCase {
  const char* name;
  int labels;
  int copies;
  bool twoAcross;
  std::vector<std::string> rows;
};

// GoogleTest finds this by its argument type and shows the case's name in a failure instead of its
// raw contents.
void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.name; }

class PlanRows : public testing::TestWithParam<RowsCase> {};

TEST_P(PlanRows, PairLabelsAndPasses) {
  const RowsCase& c = GetParam();
  PrintJobPlan plan;
  plan.Copies = c.copies;
  plan.TwoAcross = c.twoAcross;
  for (int n = 0; n < c.labels; ++n) plan.Labels.push_back(PlannedLabel{"L" + std::to_string(n), {}});
  std::vector<std::string> rows;
  for (const PrintRow& row : pronset::PlanRows(plan)) rows.push_back(RowText(row));
  EXPECT_EQ(rows, c.rows);
}

// Different labels pair within a pass, and a further copy repeats the pass: three labels two
// across give 0+1, then 2 alone. A lone label has no partner, so its copies pair instead: three
// copies become 0+0 and a single 0, and both rows start a pass.
INSTANTIATE_TEST_SUITE_P(Runs, PlanRows,
                         testing::Values(RowsCase{"one_across_two_copies", 2, 2, false, {"|0", "1", "|0", "1"}},
                                         RowsCase{"two_across_odd_count", 3, 1, true, {"|0+1", "2"}},
                                         RowsCase{"lone_label_pairs_its_copies", 1, 3, true, {"|0+0", "|0"}},
                                         RowsCase{"lone_label_one_copy", 1, 1, true, {"|0"}},
                                         RowsCase{"two_across_two_copies", 2, 2, true, {"|0+1", "|0+1"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlanCurrentLabel, IsTwoAcrossOnlyWithMoreThanOneCopy) {
  pronset::CurrentLabelRecord label;
  label.FileName = "SMITH.LAB";
  label.Lines[1] = "John Smith";
  label.Lines[5] = "Leeds";
  label.Lines[6] = "EOF";
  pronset::PrintOptionsRecord options;
  options.TwoColumns = true;
  // One copy of one label leaves nothing for the second column, so the option alone does not make
  // the plan two across.
  options.Copies = 1;
  PrintJobPlan plan = pronset::PlanCurrentLabel(label, options);
  EXPECT_FALSE(plan.TwoAcross);
  EXPECT_EQ(plan.Title, "SMITH.LAB");
  ASSERT_EQ(plan.Labels.size(), 1U);
  // The record counts its lines from 1 and the plan from 0, so slots 1 to 5 become 0 to 4 and the
  // end mark stays out.
  EXPECT_EQ(plan.Labels[0].Lines[0], "John Smith");
  EXPECT_EQ(plan.Labels[0].Lines[4], "Leeds") << "slot 6 is not a printed line";
  options.Copies = 2;
  EXPECT_TRUE(pronset::PlanCurrentLabel(label, options).TwoAcross);
}

TEST(ListEntryBytes, CloseAPageAfterEvery55Names) {
  pronset::LabelDirectoryRecord directory;
  directory.Count = 56;
  // Entry 1 is left empty on purpose, as the list begins with an empty entry that is counted and
  // printed like a name.
  for (int entry = 2; entry <= 56; ++entry) directory.Names[static_cast<std::size_t>(entry)] = "N.LAB";
  const PrintJobPlan plan = pronset::PlanLabelList(directory, {});
  ASSERT_EQ(plan.Labels.size(), 56U) << "the empty entry and 55 names";
  EXPECT_EQ(pronset::ListEntryBytes(plan, 0), "     \r\n");
  EXPECT_EQ(pronset::ListEntryBytes(plan, 53), "     N.LAB\r\n");
  // Index 54 is the 55th entry, counting the empty one. It carries the foot of the page: 55
  // entries, a rule, nine empty lines and the title come to 66 lines.
  EXPECT_EQ(pronset::ListEntryBytes(plan, 54), "     N.LAB\r\n-------------------------------------\r\n" +
                                                   pronset::EmptyLines(9) +
                                                   "------------ The Pronset ------------\r\n");
}

TEST(ReadPlannedLabels, TakeFiveLinesAndReadAMissingFileAsEmpty) {
  testing_support::ScriptedHost host;
  host::DosFiles& files = host.Files();
  ASSERT_TRUE(files.WriteFile("ANN.LAB", "Ann Able\r\n1 Road\r\n"));
  const std::vector<std::string> names = {"ANN.LAB", "GONE.LAB"};
  const std::vector<PlannedLabel> labels = pronset::ReadPlannedLabels(files, names);
  ASSERT_EQ(labels.size(), 2U);
  EXPECT_EQ(labels[0].Name, "ANN.LAB");
  EXPECT_EQ(labels[0].Lines[0], "Ann Able");
  EXPECT_EQ(labels[0].Lines[1], "1 Road");
  EXPECT_EQ(labels[0].Lines[2], "");
  // The missing file keeps its place with five empty lines, so labels and names stay in step.
  EXPECT_EQ(labels[1].Lines, (std::array<std::string, 5>{}));
}

}  // namespace
}  // namespace model_tests
