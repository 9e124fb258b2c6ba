// Where the text of a page lies, held against the area a queue prints.
#include "render/queue_print.h"

#include <gtest/gtest.h>

#include "preview/queue_run.h"

namespace preview_tests {
namespace {

// A letter sheet that keeps 18 points blank left, right and top, 36 at the bottom.
const host::PrintableArea kLetterArea{612, 792, 18, 18, 18, 36};

render::PrintedPage LetterPage(int number, double left, double top, double right, double bottom) {
  render::TextBox box;
  box.Add(left, top, right, bottom);
  return {number, 612, 792, box};
}

TEST(PrintableArea, TextOverAnyEdgeIsOutsideAndTheFirstSuchPageNamed) {
  const std::vector<render::PrintedPage> pages = {
      LetterPage(1, 18, 18, 594, 756),         // exactly the area
      LetterPage(2, 17.8, 40, 300, 300),       // within the tolerance of half a point
      LetterPage(3, 10, 40, 300, 300),         // left
      LetterPage(4, 40, 40, 600, 300),         // right
      LetterPage(5, 40, 5, 300, 300),          // top
      LetterPage(6, 40, 40, 300, 770),         // bottom
      {7, 612, 792, {}},                       // no text
      {8, 595, 842, {0, 0, 595, 842, false}},  // another sheet: not judged
  };
  const render::OutsideArea outside = render::TextOutside(pages, kLetterArea);
  EXPECT_EQ(outside.firstPage, 3);
  EXPECT_EQ(outside.pages, 4);
  EXPECT_EQ(render::TextOutside({pages[0], pages[1], pages[6]}, kLetterArea).pages, 0);
}

// The box holds the inked characters only, on the sheet where the layout puts them.
TEST(PrintableArea, APreviewPagesBoxIsItsInkedCharactersOnTheSheet) {
  preview::Page page;
  page.runs.push_back({0, 0, preview::kPicaWidth, 0, "   AB  "});
  page.runs.push_back({4 * 36, 36 * 10, preview::kPicaWidth, 0, "X"});
  page.runs.push_back({0, 36 * 20, preview::kPicaWidth, 0, "      "});  // blanks take no ink
  const preview::PaperLayout layout{612, 792, 18, 36};
  const render::TextBox box = preview::TextBoxOf(page, layout);
  ASSERT_FALSE(box.empty);
  EXPECT_NEAR(box.left, 18 + 3 * 7.2, 1e-9) << "the A, blanks before it left out";
  EXPECT_NEAR(box.right, 18 + 5 * 7.2, 1e-9) << "the B, blanks after it left out";
  EXPECT_NEAR(box.top, 36, 1e-9);
  EXPECT_NEAR(box.bottom, 36 + 10 * 12 + 12, 1e-9);
  EXPECT_TRUE(preview::TextBoxOf(preview::Page{}, layout).empty);
}

}  // namespace
}  // namespace preview_tests
