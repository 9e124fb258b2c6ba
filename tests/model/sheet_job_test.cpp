// The face a sheet printer sets a font in, read from the font's codes.
#include "model/sheet_job.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/fonts.h"

namespace model_tests {
namespace {

using host::LabelFace;
using namespace std::string_literals;

struct FaceCase {
  const char* name;
  int font;
  std::string codes;  // empty: the font table's
  LabelFace face;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.name; }

class FaceOfFont : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceOfFont, FollowsTheFontsModes) {
  const FaceCase& c = GetParam();
  // An empty string stands for the table's codes, so a case cannot ask for a font that has no
  // codes at all.
  const std::string codes = c.codes.empty() ? pronset::FontTable()[static_cast<std::size_t>(c.font)].Codes : c.codes;
  EXPECT_EQ(pronset::FaceOfFont(c.font, codes), c.face);
}

// The cases from "nlq" on give font 0 codes of their own, which shows that the codes decide the
// face and not the font's number alone. Literals are split after a hex escape where the next
// character is a hex digit, such as E or 4, since the escape would swallow it. The s suffix keeps
// a NUL inside the string, as in the code that turns double width off.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaceOfFont,
    testing::Values(
        FaceCase{"draft", 0, "", LabelFace::Regular}, FaceCase{"bold_face", 1, "", LabelFace::Bold},
        FaceCase{"double_strike", 2, "", LabelFace::Bold}, FaceCase{"bold_and_double_strike", 3, "", LabelFace::Bold},
        FaceCase{"double_size", 4, "", LabelFace::Large}, FaceCase{"first_line_big", 5, "", LabelFace::BigFirstLine},
        FaceCase{"double_size_bold", 6, "", LabelFace::LargeBold},
        FaceCase{"double_size_strike", 7, "", LabelFace::LargeBold},
        FaceCase{"double_size_strike_bold", 8, "", LabelFace::LargeBold},
        FaceCase{"test_left_standing_with_font_8s_codes", 9,
                 "\x1bW\x01\x1b"
                 "E\x1bG"s,
                 LabelFace::LargeBold},
        FaceCase{"nlq", 0, "\x1bx\x01"s, LabelFace::Regular},
        FaceCase{"italic", 0,
                 "\x1b"
                 "4"s,
                 LabelFace::Italic},
        FaceCase{"condensed", 0, "\x0f"s, LabelFace::Small}, FaceCase{"elite", 0, "\x1bM"s, LabelFace::Small},
        FaceCase{"double_width_off_again", 0, "\x1bW\x01\x1bW\x00"s, LabelFace::Regular}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SheetJob, ARunStoppedEarlyHoldsTheRowsPrintedLeftThenRight) {
  pronset::PrintJobPlan plan;
  plan.Title = "all labels";
  plan.Labels = {{"A.LAB", {"a1"}}, {"B.LAB", {"b1"}}, {"C.LAB", {"c1"}}};
  const std::vector<pronset::PrintRow> rows = {{0, 1, true}, {2, std::nullopt, false}, {0, 1, true}};
  // Two of the three rows were printed: 0+1 gives A and B, and 2 gives C. The third row, a second
  // pass, is not in the job.
  const host::LabelJob job = pronset::SheetJobOfRun(plan, std::span(rows).first(2));
  EXPECT_EQ(job.title, "pronset4: all labels");
  ASSERT_EQ(job.labels.size(), 3u);
  EXPECT_EQ(job.labels[1].lines.front(), "b1");
  EXPECT_EQ(job.labels[2].lines.front(), "c1");
  // The label was planned with one line and still comes out with five.
  EXPECT_EQ(job.labels[2].lines.size(), 5u);
}

TEST(SheetJob, TheListStopsWhereThePrintedListStopped) {
  pronset::PrintJobPlan plan;
  plan.Labels = {{"", {}}, {"A.LAB", {}}, {"B.LAB", {}}, {"C.LAB", {}}};
  // The 3 counts entries, with the empty first one among them. That one is left out of the job, so
  // A and B remain and C was not reached.
  const host::LabelJob job = pronset::SheetJobOfList(plan, 3);
  EXPECT_EQ(job.kind, host::LabelJobKind::NameList);
  ASSERT_EQ(job.labels.size(), 2u);
  EXPECT_EQ(job.labels[1].lines, std::vector<std::string>{"B.LAB"});
}

}  // namespace
}  // namespace model_tests
