// The drawn pages: ink in the character cells that hold text and none
// outside them; the PDF keeps the text and the pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "label_streams.h"
#include "pages.h"
#include "preview/outputs.h"
#include "preview/stock_drawer.h"
#include "render/font_face.h"
#include "render/paper_surface.h"

namespace preview_tests {
namespace {

using preview::Page;

constexpr int kDpi = 150;
// A column is a tenth of an inch. Eighty-five of them reach past the 80 characters of a line, so
// stray ink beyond the right margin is looked for too.
constexpr int kColumns = 85;

render::FontFacePtr Font() {
  std::string note, error;
  render::FontFacePtr face = render::FindMonospaceFont(note, error);
  // An ASSERT cannot be used in a function that returns a value. The failure is only noted here,
  // and the caller has to stop by itself when the face is null.
  EXPECT_TRUE(face) << error;
  return face;
}

// The cells the page model puts ink in: every column a printed character
// covers, on its row.
std::vector<std::vector<bool>> CellsWithText(const Page& page) {
  std::vector<std::vector<bool>> cells(66, std::vector<bool>(kColumns, false));
  for (const preview::TextRun& run : page.runs) {
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      const auto b = static_cast<unsigned char>(run.text[i]);
      // A blank, a NUL and byte 255 take up their width but leave no ink.
      if (b == ' ' || b == 0 || b == 255) continue;
      const int x = run.x + run.advance * static_cast<int>(i);
      // A double-width character at x 72 with an advance of 72 covers columns 2 and 3. Advances
      // have to be whole picas of 36 for this to hold: a condensed character of 21 units at x 0
      // would count for no column.
      for (int column = x / preview::kPicaWidth; column < (x + run.advance) / preview::kPicaWidth; ++column) {
        if (column < kColumns) cells[static_cast<std::size_t>(run.y / preview::kLineHeight)][column] = true;
      }
    }
  }
  return cells;
}

// Whether any pixel inside the cell, a little in from its edges, is dark.
bool InkInCell(cairo_surface_t* image, const preview::PaperLayout& layout, int row, int column) {
  const double scale = kDpi / 72.0;
  const double cellWidth = 7.2 * scale, cellHeight = 12 * scale;
  // At 150 dpi a cell is 15 by 25 pixels. Staying 3 pixels in from the sides and 2 from the top
  // and bottom keeps the soft edge of a neighbour's glyph from counting as ink in this cell.
  const int x0 = static_cast<int>(std::ceil(layout.left * scale + column * cellWidth + 3));
  const int x1 = static_cast<int>(std::floor(layout.left * scale + (column + 1) * cellWidth - 3));
  const int y0 = static_cast<int>(std::ceil(row * cellHeight + 2));
  const int y1 = static_cast<int>(std::floor((row + 1) * cellHeight - 2));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The limit is well above mid-grey, so thin strokes that smoothing has lightened still
      // count.
      if (render::GreyAt(image, x, y) < 192) return true;
    }
  }
  return false;
}

// Streams whose first page is drawn and looked at cell by cell.
struct InkCase {
  const char* name;
  // A plain function pointer, which lambdas without captures convert to; the stream is built when
  // the test runs and not while the table is set up.
  std::string (*stream)();
  friend void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }
};

class Ink : public testing::TestWithParam<InkCase> {};

TEST_P(Ink, LiesInTheCellsThatHoldText) {
  render::FontFacePtr face = Font();
  ASSERT_TRUE(face);
  const std::vector<Page> pages = PagesOf(GetParam().stream());
  const preview::PaperLayout layout = preview::LayoutFor(preview::Paper::kFanfold, pages[0].length);
  preview::PngOutput output({face.get(), nullptr}, "unused", kDpi);
  cairo_surface_t* image = output.Render(pages[0], layout);
  // Cairo may hold drawing back, so the surface has to be flushed before its pixels are read
  // directly.
  cairo_surface_flush(image);
  const auto cells = CellsWithText(pages[0]);
  int inked = 0;
  for (int row = 0; row < 66; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const bool expected = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // Compared both ways: a cell with text must show ink and a cell without text must show none.
      EXPECT_EQ(InkInCell(image, layout, row, column), expected) << "row " << row << ", column " << column;
      inked += expected ? 1 : 0;
    }
  }
  // A blank page would pass the loop if the model were blank as well, so a minimum of inked cells
  // is asked for.
  EXPECT_GT(inked, 20);
  // The surface that Render returns belongs to the caller.
  cairo_surface_destroy(image);
}

std::string BoxLabel() {
  return CurrentLabelStream(
      1, true, 2,
      {"\xc9\xcd\xcd\xcd\xbb Box", "\xba Ok \xba", "\xc8\xcd\xcd\xcd\xbc", "\xb0\xb1\xb2\xdb\xdc\xdf", "Fin"});
}

INSTANTIATE_TEST_SUITE_P(Streams, Ink,
                         testing::Values(InkCase{"font_test_page", [] { return FontTestStream(); }},
                                         InkCase{"first_line_big_pair", [] { return CurrentLabelStream(5, true, 2); }},
                                         InkCase{"double_size_pair_wrapping",
                                                 [] { return CurrentLabelStream(8, true, 2); }},
                                         InkCase{"box_characters_bold", [] { return BoxLabel(); }},
                                         InkCase{"name_list", [] { return NameListStream(70); }}),
                         [](const auto& test) { return std::string(test.param.name); });

// Box characters touch their neighbours: the rows of a frame join up.
TEST(Ink, BoxLinesJoinAcrossCells) {
  render::FontFacePtr face = Font();
  ASSERT_TRUE(face);
  const std::vector<Page> pages = PagesOf("\xda\xc4\xc4\xbf\r\n\xb3  \xb3\r\n\xc0\xc4\xc4\xd9\r\n");
  const preview::PaperLayout layout = preview::LayoutFor(preview::Paper::kFanfold, pages[0].length);
  preview::PngOutput output({face.get(), nullptr}, "unused", kDpi);
  cairo_surface_t* image = output.Render(pages[0], layout);
  cairo_surface_flush(image);
  const auto dark = [&](int x, int y) { return render::GreyAt(image, x, y) < 128; };
  const double scale = kDpi / 72.0;
  // Down the middle of the left column, from row 0 to row 2: a line without a gap.
  const int x = static_cast<int>(layout.left * scale + 3.6 * scale);
  int firstDark = -1, lastDark = -1, gaps = 0;
  // Three rows of 12 points make 36.
  for (int y = 0; y < static_cast<int>(36 * scale); ++y) {
    // Rounding may put the thin line a pixel to either side, so three neighbouring pixels are
    // looked at.
    bool any = dark(x - 1, y) || dark(x, y) || dark(x + 1, y);
    if (any && firstDark < 0) firstDark = y;
    if (any) lastDark = y;
    // Counts a gap once, at its first light pixel: with dark pixels down to y 62 it counts at 63,
    // and at 64 the last dark pixel is no longer the one just above.
    if (!any && firstDark >= 0 && lastDark == y - 1) ++gaps;
  }
  EXPECT_LE(firstDark, static_cast<int>(6 * scale) + 1) << "the corner's line starts in the middle of row 0";
  EXPECT_GE(lastDark, static_cast<int>(30 * scale) - 1) << "and reaches the middle of row 2";
  EXPECT_LE(gaps, 1) << "no gap between the rows, only the end below the corner";
  cairo_surface_destroy(image);
}

// Label stock: down a column through the labels, white faces one pitch
// apart on the grey carrier; down the strip, a tractor hole every half inch.
TEST(Stock, DrawsTheLabelsAtTheirPitchAndTheHolesDownTheStrips) {
  render::FontFacePtr face = Font();
  ASSERT_TRUE(face);
  constexpr int kPictureDpi = 72;  // a pixel a point
  preview::Stock stock;
  ASSERT_TRUE(preview::ReadStock("3.5x15/16-2up", stock));
  const Page blank;
  const preview::PaperLayout layout = preview::StockLayout(stock, blank.length);
  preview::PngOutput output({face.get(), nullptr}, "unused", kPictureDpi);
  // Labels repeat every 72 points, so 252 points down the web is three and a half labels: the page
  // opens in the middle of a face and the next one begins at 36.
  const double webTop = 3 * 72 + 36;  // this page starts half a label down the web
  cairo_surface_t* image = output.Render(blank, layout, {&stock, webTop});
  // Where each run of `grey`-ish pixels starts down column x, and how long it is.
  const auto runs = [&](int x, auto inRun) {
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
      if (!inRun(render::GreyAt(image, x, y))) continue;
      // A pixel that does not follow directly on the last run opens a new one. The length starts
      // at 0 because the next line counts this pixel too.
      if (found.empty() || found.back().first + found.back().second != y) found.push_back({y, 0});
      ++found.back().second;
    }
    return found;
  };
  const auto white = [](unsigned char g) { return g > 250; };
  // Both columns lie 100 points inside a label. The second one skips the first label's width and
  // the 9 points, an eighth of an inch, between the two.
  for (const int x : {static_cast<int>(layout.left) + 100, static_cast<int>(layout.left + stock.width) + 9 + 100}) {
    const auto faces = runs(x, white);
    ASSERT_GE(faces.size(), 10u) << "column " << x;
    // Starts at the third face and leaves out the last, since the page edges may cut the first and
    // last ones short.
    for (std::size_t i = 2; i + 1 < faces.size(); ++i) {
      EXPECT_NEAR(faces[i].first - faces[i - 1].first, 72, 1) << "a label every inch";
      // 15/16 of 72 points is 67.5, so heights from 64.8 to 67.8 pixels pass.
      EXPECT_NEAR(faces[i].second, 67.5 - 1.2, 1.5) << "15/16 inch high";
    }
    EXPECT_LE(faces[0].first, 2) << "the web runs on from the page above: the end of a label, below the perforation";
    EXPECT_NEAR(faces[1].first, 36, 1);
  }
  // The strip is half an inch wide, which puts the middle of its holes 18 points from the edge.
  const auto holes = runs(18, [](unsigned char g) { return g < 120; });
  ASSERT_GE(holes.size(), 20u);
  for (std::size_t i = 1; i < holes.size(); ++i) EXPECT_NEAR(holes[i].first - holes[i - 1].first, 36, 1);
  EXPECT_EQ(runs(static_cast<int>(layout.width) - 18, [](unsigned char g) { return g < 120; }).size(), holes.size())
      << "holes down both sides";
  // In inches 1 + 0.125 + 7 + 0.125 = 8.25, which is 594 points.
  EXPECT_NEAR(layout.width, 72 * (1 + 2 * 0.0625 + 7 + 0.125), 0.01) << "two strips, two labels and the gaps";
  cairo_surface_destroy(image);
}

// A bit image: a dot where each pin struck, none where it did not.
TEST(Ink, BitImageDotsStandWhereThePinsStruck) {
  render::FontFacePtr face = Font();
  ASSERT_TRUE(face);
  // ESC K, 60 dpi: columns of all eight pins, none, the top pin alone.
  const std::vector<Page> pages = PagesOf(std::string("\x1bK\x03\x00\xff\x00\x80", 7));
  const preview::PaperLayout layout = preview::LayoutFor(preview::Paper::kFanfold, pages[0].length);
  constexpr int kFine = 720;  // ten pixels a point
  preview::PngOutput output({face.get(), nullptr}, "unused", kFine);
  cairo_surface_t* image = output.Render(pages[0], layout);
  const auto dark = [&](double xPoints, double yPoints) {
    return render::GreyAt(image, static_cast<int>(xPoints * 10), static_cast<int>(yPoints * 10)) < 128;
  };
  const double column = 72.0 / 60;  // points between columns
  // The first dot is centred half a column in. Down the page pin n is centred at n + 0.5 points,
  // so the samples below fall in the middle of a dot.
  const double x0 = layout.left + column / 2;
  for (int pin = 0; pin < 8; ++pin) {
    EXPECT_TRUE(dark(x0, pin + 0.5)) << "column 1, pin " << pin;
    EXPECT_FALSE(dark(x0 + column, pin + 0.5)) << "column 2, pin " << pin;
    EXPECT_EQ(dark(x0 + 2 * column, pin + 0.5), pin == 0) << "column 3, pin " << pin;
  }
  // The lowest pin is centred at 7.5 points, so 8.6 is clear paper below it.
  EXPECT_FALSE(dark(x0, 8.6)) << "eight pins, 1/72 inch apart";
  cairo_surface_destroy(image);
}

// NLQ text is set in Liberation Mono, with the draft face for what it lacks.
TEST(Pdf, LetterQualityTextHasAFaceOfItsOwn) {
  std::string note, error;
  render::FontFacePtr draft = render::FindMonospaceFont(note, error);
  render::FontFacePtr nlq = render::FindFont({"Liberation Mono", "monospace", "fonts-liberation2"}, note, error);
  ASSERT_TRUE(draft && nlq) << error;
  // With another face in its place the searches for LiberationMono below would prove nothing, so
  // the test stops here.
  ASSERT_EQ(note, "") << "Liberation Mono is installed (fonts-liberation2)";
  // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/preview-nlq-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const auto fontsOf = [&](const std::string& stream) {
    const std::string path = std::string(folder) + "/out.pdf";
    std::string failure;
    preview::PdfOutput pdf({draft.get(), nlq.get()}, path);
    EXPECT_TRUE(pdf.Open(failure)) << failure;
    for (const Page& page : PagesOf(stream)) pdf.Add(page, preview::LayoutFor(preview::Paper::kFanfold, page.length));
    // The file is read back after Close, when the document has been finished.
    EXPECT_TRUE(pdf.Close(failure)) << failure;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Removed after reading, so that the next stream starts without an old file and rmdir finds
    // the folder empty at the end.
    std::remove(path.c_str());
    return bytes.str();
  };
  const std::string draftOnly = fontsOf("Draft\r\n");
  // The file names the fonts it holds, so a missing name shows that a face no text used was left
  // out.
  EXPECT_EQ(draftOnly.find("LiberationMono"), std::string::npos);
  const std::string nlqOnly = fontsOf("\x1bx\x01NLQ text\r\n");
  EXPECT_NE(nlqOnly.find("LiberationMono"), std::string::npos) << "NLQ text in Liberation Mono";
  EXPECT_EQ(nlqOnly.find("DejaVuSansMono"), std::string::npos);
  const std::string both = fontsOf("\x1bx\x01NLQ\r\n\x1bx0Draft\r\n");
  EXPECT_NE(both.find("LiberationMono"), std::string::npos);
  EXPECT_NE(both.find("DejaVuSansMono"), std::string::npos) << "and draft text after ESC x 0 in its own";
  rmdir(folder);
}

TEST(Pdf, KeepsTheTextAndOnePagePerPage) {
  render::FontFacePtr face = Font();
  ASSERT_TRUE(face);
  char folder[] = "/tmp/preview-pdf-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/out.pdf";
  std::string error;
  {
    // The inner block ends the output's life before the file is opened for reading.
    preview::PdfOutput pdf({face.get(), nullptr}, path);
    ASSERT_TRUE(pdf.Open(error)) << error;
    for (const Page& page : PagesOf(NameListStream(120))) {
      pdf.Add(page, preview::LayoutFor(preview::Paper::kA4, page.length));
    }
    ASSERT_TRUE(pdf.Close(error)) << error;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string pdf = bytes.str();
  // rfind from position 0 can match only at the very start, which makes it a test for a prefix.
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 3"), std::string::npos) << "120 names fill three pages";
  EXPECT_NE(pdf.find("DejaVuSansMono"), std::string::npos) << "the font is embedded";
  EXPECT_NE(pdf.find("/ToUnicode"), std::string::npos) << "the glyphs map back to text";
  // A4 is 210 mm wide, which is about 595.276 points.
  EXPECT_NE(pdf.find("595.27"), std::string::npos) << "A4 sheets";
  std::remove(path.c_str());
  rmdir(folder);
}

}  // namespace
}  // namespace preview_tests
