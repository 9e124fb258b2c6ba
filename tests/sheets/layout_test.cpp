// The layout before any drawing: which cell each label takes on which
// sheet, with --first, --fill, --copies, --offset and --scale, and the fit
// of the text, measured by a font of known widths.
#include <gtest/gtest.h>

#include "fake_measure.h"
#include "sheets/sheet_layout.h"
#include "sheets/template_catalog.h"

namespace sheets_tests {
namespace {

using sheets::kPointsPerMm;

// One placed label with its cell and text copied out of the page. The label itself is only a
// pointer, so labels_ should not grow while the results are in use.
struct Laid {
  const sheets::SheetLabel* label;
  int page;
  sheets::Cell cell;
  sheets::SetBlock text;
};

class Layout : public testing::Test {
 protected:
  // The reference points into catalog_ and lasts as long as the fixture.
  const sheets::SheetTemplate& Sheet(const char* name) {
    const sheets::SheetTemplate* t = sheets::FindTemplate(catalog_, name).found;
    EXPECT_NE(t, nullptr) << name;
    return *t;
  }
  // Adds to the labels already there, named from L0.LAB upwards.
  void MakeLabels(int count) {
    for (int i = 0; i < count; ++i) labels_.push_back({"L" + std::to_string(i) + ".LAB", {"Line one", "Two"}});
  }
  // Runs the layout with the fixture's options and gathers every page. The warnings are added to
  // those of earlier calls, while the page count is replaced.
  std::vector<Laid> Lay(const sheets::SheetTemplate& sheet) {
    std::vector<Laid> laid;
    pages_ = sheets::LaySheets(
        sheet, labels_, options_, measure_, [&](const std::string& line) { warnings_.push_back(line); },
        [&](const sheets::SheetPage& page) {
          for (const sheets::PlacedLabel& p : page.labels) laid.push_back({p.label, page.number, p.cell, p.text});
          // The return value tells the layout whether to go on: with stopAfter_ at 2, page 1 gives
          // true and page 2 gives false.
          return page.number < stopAfter_;
        });
    return laid;
  }

  sheets::Catalog catalog_ = sheets::LoadCatalog({});
  std::vector<sheets::SheetLabel> labels_;
  sheets::LayoutOptions options_;
  FakeMeasure measure_;
  std::vector<std::string> warnings_;
  int pages_ = 0;
  int stopAfter_ = 1000;  // the page after which the run is stopped
};

// Label `i` (from 0) is in cell i % perSheet of sheet i / perSheet + 1, and its text lies inside that cell.
void ExpectInTemplateCells(const std::vector<Laid>& laid, const sheets::SheetTemplate& sheet, int skipped,
                           const sheets::Calibration& calibration = {}) {
  const std::vector<sheets::Cell> cells = sheets::SheetCells(sheet);
  const int perSheet = static_cast<int>(cells.size());
  for (std::size_t i = 0; i < laid.size(); ++i) {
    // `skipped` is the number of cells left free at the start. With 4 of them on a sheet of 21,
    // label 17 has position 21, which is the first cell of page 2.
    const int position = static_cast<int>(i) + skipped;
    // The calibration is applied to the template's own cell, so the same check serves runs with
    // and without one.
    const sheets::Cell expected = calibration.Apply(cells[static_cast<std::size_t>(position % perSheet)]);
    EXPECT_EQ(laid[i].page, position / perSheet + 1) << "label " << i;
    EXPECT_NEAR(laid[i].cell.x, expected.x, 1e-9) << "label " << i;
    EXPECT_NEAR(laid[i].cell.y, expected.y, 1e-9) << "label " << i;
    const sheets::SetLine& first = laid[i].text.lines.front();
    // Across the cell only the first line is checked, down the cell the whole block.
    EXPECT_GT(first.x, expected.x) << "label " << i;
    EXPECT_LT(first.x + first.width, expected.x + expected.width) << "label " << i;
    EXPECT_GT(laid[i].text.top, expected.y) << "label " << i;
    EXPECT_LT(laid[i].text.bottom, expected.y + expected.height) << "label " << i;
  }
}

// With 30 cells to a sheet, 65 labels make two full sheets and five labels on a third.
TEST_F(Layout, LabelsFillTheCellsOfALetterSheetAcrossThenDown) {
  MakeLabels(65);
  const sheets::SheetTemplate& sheet = Sheet("5160");
  const std::vector<Laid> laid = Lay(sheet);
  ASSERT_EQ(laid.size(), 65u);
  EXPECT_EQ(pages_, 3);
  ExpectInTemplateCells(laid, sheet, 0);
  // Label 35 (the 36th) is the sixth of the second sheet: row 2, column 3.
  EXPECT_NEAR(laid[35].cell.x / kPointsPerMm, 4.78 + 2 * 69.85, 1e-9);
  EXPECT_NEAR(laid[35].cell.y / kPointsPerMm, 12.70 + 25.4, 1e-9);
}

// A hundred labels would need four sheets. The page that stops the run is still delivered and
// counted, hence 60 labels and 2 pages.
TEST_F(Layout, ARunStopsAtThePageThatSaysSo) {
  MakeLabels(100);
  stopAfter_ = 2;
  const std::vector<Laid> laid = Lay(Sheet("5160"));
  EXPECT_EQ(laid.size(), 60u);
  EXPECT_EQ(pages_, 2);
}

TEST_F(Layout, FirstStartsAtThatLabelOfAnA4Sheet) {
  MakeLabels(25);
  // The option counts from 1, so starting at 5 leaves 4 cells free; that is the number given to
  // the check below.
  options_.first = 5;
  const sheets::SheetTemplate& sheet = Sheet("L7160");
  const std::vector<Laid> laid = Lay(sheet);
  ASSERT_EQ(laid.size(), 25u);
  EXPECT_EQ(pages_, 2) << "17 on the first sheet (from label 5 of 21), 8 on the second";
  ExpectInTemplateCells(laid, sheet, 4);
  EXPECT_NEAR(laid[0].cell.x / kPointsPerMm, 7.20 + 66.04, 1e-9) << "label 5 is the second of row 2";
  EXPECT_NEAR(laid[0].cell.y / kPointsPerMm, 15.15 + 38.1, 1e-9);
}

TEST_F(Layout, OffsetAndScaleMoveAndStretchEveryCell) {
  MakeLabels(30);
  // Here the offsets are in points and the scales are factors, not the millimetres and percentages
  // of the stored file.
  options_.calibration = {1.5 * kPointsPerMm, -0.75 * kPointsPerMm, 1.01, 0.99};
  const sheets::SheetTemplate& sheet = Sheet("L7163");
  const std::vector<Laid> laid = Lay(sheet);
  ExpectInTemplateCells(laid, sheet, 0, options_.calibration);
  // The last label of the first sheet: column 2, row 7, stretched from the corner, then moved.
  EXPECT_NEAR(laid[13].cell.x / kPointsPerMm, (4.67 + 101.6) * 1.01 + 1.5, 1e-9);
  // The scale comes before the offset, so the offset itself is not stretched: down the page 243.75
  // * 0.99 - 0.75 gives 240.5625 mm.
  EXPECT_NEAR(laid[13].cell.y / kPointsPerMm, (15.15 + 6 * 38.1) * 0.99 - 0.75, 1e-9);
  // The width takes the scale alone; an offset only moves the cell.
  EXPECT_NEAR(laid[13].cell.width / kPointsPerMm, 99.06 * 1.01, 1e-9);
}

TEST_F(Layout, CopiesRepeatEachLabelInARowAndFillGivesEachLabelASheet) {
  MakeLabels(2);
  // Two labels three times each give six cells: the first label takes 0 to 2, the second 3 to 5.
  options_.copies = 3;
  std::vector<Laid> laid = Lay(Sheet("5163"));
  ASSERT_EQ(laid.size(), 6u);
  EXPECT_EQ(laid[2].label->name, "L0.LAB");
  EXPECT_EQ(laid[3].label->name, "L1.LAB");

  options_.copies = 1;
  options_.fill = true;
  // The sheet has 10 labels. Starting at 4 leaves 7 for the first label, and the second then gets
  // a sheet of its own.
  options_.first = 4;
  laid = Lay(Sheet("5163"));
  ASSERT_EQ(laid.size(), 7u + 10u) << "the rest of the first sheet, then a whole sheet";
  EXPECT_EQ(laid[6].label->name, "L0.LAB");
  EXPECT_EQ(laid[6].page, 1);
  EXPECT_EQ(laid[7].label->name, "L1.LAB");
  EXPECT_EQ(laid[7].page, 2);
  EXPECT_EQ(pages_, 2);
}

TEST_F(Layout, TextShrinksToTheWidthAndIsCentredInTheHeight) {
  const sheets::SheetTemplate& sheet = Sheet("5160");
  const sheets::Cell cell = sheets::SheetCells(sheet)[0];
  const double inner = cell.width - 2 * sheets::kDefaultMarkupMargin;
  const sheets::SheetLabel wide{"WIDE.LAB", {"", std::string(40, 'W'), "", "short"}};
  sheets::TextStyle style;
  const sheets::SetBlock block = sheets::SetLabelText(sheet, wide, cell, style, measure_);
  // Forty characters of half a point each are 20 points wide at size 1, so the size is the inner
  // width divided by 20.
  EXPECT_NEAR(block.size, inner / (40 * FakeMeasure::kAdvance), 1e-9) << "the widest line fills the width";
  EXPECT_NEAR(block.lines[1].width, inner, 1e-9);
  EXPECT_NEAR((block.top + block.bottom) / 2, cell.y + cell.height / 2, 1e-9);
  EXPECT_EQ(block.lines.size(), 4u) << "empty lines between are kept";

  const sheets::SheetLabel tall{"TALL.LAB", {"a", "b", "c", "d", "e"}};
  const sheets::SetBlock five = sheets::SetLabelText(sheet, tall, cell, style, measure_);
  // Here the height is the limit: five lines of 1.2 times the size must fit between the margins.
  EXPECT_NEAR(five.size, (cell.height - 2 * sheets::kDefaultMarkupMargin) / (5 * 1.2), 1e-9);

  // Two characters would fit at a far larger size, so this label shows the upper limit: at 12
  // points, with the bold width of 0.6, the line is 2 * 0.6 * 12 = 14.4 points wide.
  const sheets::SheetLabel small{"S.LAB", {"ab"}};
  style.align = sheets::Align::Center;
  style.firstFace = sheets::Face::Bold;
  const sheets::SetBlock one = sheets::SetLabelText(sheet, small, cell, style, measure_);
  EXPECT_EQ(one.size, 12) << "no larger than --size";
  EXPECT_EQ(one.lines[0].face, sheets::Face::Bold);
  EXPECT_NEAR(one.lines[0].width, 2 * FakeMeasure::kBoldAdvance * 12, 1e-9);
  EXPECT_NEAR(one.lines[0].x + one.lines[0].width / 2, cell.x + cell.width / 2, 1e-9);
}

TEST_F(Layout, WarnsOfTinyTextAndOfTextNearThePapersEdge) {
  // A long line together with five lines in all forces this text small, while the one-letter label
  // after it must give no warning.
  labels_.push_back({"TINY.LAB", {std::string(31, 'M'), "x", "x", "x", "x"}});
  labels_.push_back({"FINE.LAB", {"x"}});
  Lay(Sheet("5167"));
  ASSERT_EQ(warnings_.size(), 1u);
  // Searching backwards from position 0 can only match at the start. The size that follows in the
  // message is left open.
  EXPECT_EQ(warnings_[0].rfind("TINY.LAB: text set at ", 0), 0u) << warnings_[0];

  // Warnings pile up over the calls, so the first run's must go before the second is counted.
  warnings_.clear();
  // The wider margin adds a second warning for the same label, after the one about its size. The
  // other label still gets none.
  options_.edgeMargin = 10 * kPointsPerMm;
  Lay(Sheet("5167"));
  ASSERT_EQ(warnings_.size(), 2u);
  EXPECT_EQ(warnings_[1],
            "TINY.LAB: text on page 1 lies within 10.0 mm of the paper's edge, where most printers "
            "cannot print");
}

}  // namespace
}  // namespace sheets_tests
