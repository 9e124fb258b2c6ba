// The lines of a label file taken into the label on display.
#include "model/label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace model_tests {
namespace {

TEST(TakeLoadedLines, KeepEmptyLinesAsABlankAndMarkTheEnd) {
  pronset::CurrentLabelRecord label;
  // The old line and the set flag show that a load clears what the record held before.
  label.Lines[4] = "old line 4";
  label.Changed = true;
  EXPECT_EQ(pronset::TakeLoadedLines(label, {"Ann Able", "", "Leeds"}), 3);
  EXPECT_EQ(label.Lines[1], "Ann Able");
  EXPECT_EQ(label.Lines[2], " ");
  EXPECT_EQ(label.Lines[3], "Leeds");
  EXPECT_EQ(label.Lines[4], "") << "a line the file lacks is empty";
  // Three lines were taken, yet the end mark stands in slot 6, behind the five lines of a label.
  EXPECT_EQ(label.Lines[6], "EOF");
  EXPECT_TRUE(label.Present);
  EXPECT_FALSE(label.Changed);
}

TEST(TakeLoadedLines, MarkTheEndAfterTheLastOfElevenLines) {
  pronset::CurrentLabelRecord label;
  std::vector<std::string> lines;
  for (int n = 1; n <= pronset::kLastStoredLine; ++n) lines.push_back("line " + std::to_string(n));
  // Eleven lines push the mark on to slot 12, so the record needs a slot beyond the last stored
  // line.
  EXPECT_EQ(pronset::TakeLoadedLines(label, lines), 11);
  EXPECT_EQ(label.Lines[11], "line 11");
  EXPECT_EQ(label.Lines[12], "EOF");
}

}  // namespace
}  // namespace model_tests
