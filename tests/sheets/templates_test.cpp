// The sheet templates: built-in sheets, gLabels' files (Debian's stock
// templates, and broken ones), and finding a sheet by the name a user types.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "scratch_folder.h"
#include "sheets/builtin_templates.h"
#include "sheets/glabels_reader.h"
#include "sheets/length.h"
#include "sheets/template_catalog.h"

namespace sheets_tests {
namespace {

using sheets::kPointsPerMm;

// Where Debian's glabels-data package puts its templates; the stock tests need it installed.
constexpr const char* kStockFolder = "/usr/share/libglabels-3.0/templates";

// Templates hold lengths in points; published sizes are easier to compare in millimetres.
double Mm(double points) { return points / kPointsPerMm; }

TEST(Length, ReadsEveryUnitOfTheTemplateFiles) {
  // A bare number counts as points, a pica is 12 points, so 6pc gives 72, and blanks around the
  // value or before the unit do no harm.
  const struct {
    const char* text;
    double points;
  } cases[] = {{"72", 72}, {"10pt", 10}, {"1in", 72}, {"25.4mm", 72}, {"2.54cm", 72}, {"6pc", 72}, {" 0.5 in ", 36}};
  for (const auto& c : cases) {
    ASSERT_TRUE(sheets::ParseLength(c.text).has_value()) << c.text;
    EXPECT_NEAR(*sheets::ParseLength(c.text), c.points, 1e-9) << c.text;
  }
  // The whole text has to be a number and a known unit: a unit alone, an unfinished exponent and a
  // digit after the unit are refused, not read as far as they make sense.
  for (const char* bad : {"", "mm", "3 furlongs", "1.5e", "in2"}) EXPECT_FALSE(sheets::ParseLength(bad)) << bad;
}

TEST(BuiltinTemplates, HoldFortyPublishedSheetsThatLieOnTheirPaper) {
  // Names of sheets in their own right. Equivalents repeat another sheet's layout, so they are
  // checked against the paper but do not count towards the forty.
  std::set<std::string> sheets;
  for (const sheets::SheetTemplate& t : sheets::BuiltinTemplates()) {
    EXPECT_TRUE(t.paperName == "A4" || t.paperName == "US-Letter") << t.Name();
    if (t.equivalentOf.empty()) sheets.insert(t.Name());
    for (const sheets::Cell& cell : sheets::SheetCells(t)) {
      // The slack is in points: 0.01 at the left and top for rounding, 0.2, about 0.07 mm, at the
      // right and foot.
      EXPECT_GE(cell.x, -0.01) << t.Name();
      EXPECT_GE(cell.y, -0.01) << t.Name();
      EXPECT_LE(cell.x + cell.width, t.paperWidth + 0.2) << t.Name() << " runs off the paper's right edge";
      EXPECT_LE(cell.y + cell.height, t.paperHeight + 0.2) << t.Name() << " runs off the paper's foot";
    }
  }
  EXPECT_GE(sheets.size(), 40u);
}

TEST(BuiltinTemplates, Avery5160IsAsPublished) {
  // With no folders given, the catalogue holds the built-in sheets alone, so installed templates
  // cannot change the result.
  const sheets::Catalog catalog = sheets::LoadCatalog({});
  const sheets::SheetTemplate* t = sheets::FindTemplate(catalog, "5160").found;
  ASSERT_NE(t, nullptr);
  const std::vector<sheets::Cell> cells = sheets::SheetCells(*t);
  ASSERT_EQ(cells.size(), 30u);
  // The figures are millimetres to two decimals, so the tolerance is half of the last digit.
  // Columns are 69.85 apart and labels 66.68 wide, which leaves a gap of 3.17 between neighbours.
  EXPECT_NEAR(Mm(cells[0].x), 4.78, 0.005);
  EXPECT_NEAR(Mm(cells[0].y), 12.70, 0.005);
  EXPECT_NEAR(Mm(cells[1].x), 4.78 + 69.85, 0.005) << "the second label is the next across";
  EXPECT_NEAR(Mm(cells[3].y), 12.70 + 25.4, 0.005) << "the fourth starts the second row";
  EXPECT_NEAR(Mm(t->labelWidth), 66.68, 0.005);
}

TEST(FindTemplate, TakesThePartWithOrWithoutItsBrandInAnyCase) {
  const sheets::Catalog catalog = sheets::LoadCatalog({});
  // Case does not matter, and a hyphen, an underscore or a space may stand between brand and part.
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {{"5160", "Avery 5160"},        {"avery-5160", "Avery 5160"}, {"Avery 5160", "Avery 5160"},
               {"L7160", "Avery L7160"},      {"l7160", "Avery L7160"},     {"zweckform-3474", "Zweckform 3474"},
               {"AVERY_J8160", "Avery J8160"}};
  for (const auto& c : cases) {
    const sheets::Lookup lookup = sheets::FindTemplate(catalog, c.typed);
    ASSERT_NE(lookup.found, nullptr) << c.typed;
    EXPECT_EQ(lookup.found->Name(), c.name) << c.typed;
  }
}

TEST(FindTemplate, OffersTheClosestNamesForAnUnknownOne) {
  const sheets::Catalog catalog = sheets::LoadCatalog({});
  // 5106 is 5160 with two digits exchanged, a likely slip of the hand.
  const sheets::Lookup lookup = sheets::FindTemplate(catalog, "avery 5106");
  EXPECT_EQ(lookup.found, nullptr);
  ASSERT_FALSE(lookup.closest.empty());
  std::vector<std::string> names;
  for (const sheets::SheetTemplate* t : lookup.closest) names.push_back(t->Name());
  // Only the presence of the intended sheet is checked, so the order of the suggestions may change
  // without failing here.
  EXPECT_NE(std::find(names.begin(), names.end(), "Avery 5160"), names.end());
}

// The <Template> elements of a file as plain text finds them: brand and part.
std::vector<std::pair<std::string, std::string>> TemplatesWritten(const std::string& path) {
  // This search does not use the XML reader under test, so it can count templates which that
  // reader drops.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  // The class before the closing bracket also matches line breaks, so a tag spread over several
  // lines is found whole.
  const std::regex element("<Template\\s[^>]*>");
  const std::regex brand("brand=\"([^\"]*)\""), part("part=\"([^\"]*)\"");
  std::vector<std::pair<std::string, std::string>> found;
  for (auto it = std::sregex_iterator(all.begin(), all.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    std::smatch b, p;
    // A tag without a brand or a part attribute is not counted.
    if (std::regex_search(tag, b, brand) && std::regex_search(tag, p, part)) found.emplace_back(b[1], p[1]);
  }
  return found;
}

TEST(StockTemplates, EveryTemplateOfGlabelsDataIsRead) {
  ASSERT_TRUE(std::filesystem::is_directory(kStockFolder)) << "glabels-data is not installed";
  const sheets::Catalog catalog = sheets::LoadCatalog({kStockFolder});
  // gtest evaluates the streamed text only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(catalog.problems.empty()) << catalog.problems.front();
  std::set<std::string> known;
  // Brand and part go through NameKey here and again below, so the two sides are compared in the
  // same form.
  for (const sheets::SheetTemplate& t : catalog.templates)
    known.insert(sheets::NameKey(t.brand) + "/" + sheets::NameKey(t.part));
  std::size_t written = 0, missing = 0;
  std::string firstMissing;
  for (const std::string& file : sheets::TemplateFilesIn(kStockFolder)) {
    for (const auto& [brand, part] : TemplatesWritten(file)) {
      ++written;
      if (known.count(sheets::NameKey(brand) + "/" + sheets::NameKey(part)) == 0) {
        // Remembers the first absentee alone, to give the failure message a name to start from.
        if (missing++ == 0) firstMissing = brand + " " + part;
      }
    }
  }
  // Guards the count itself: if the pattern found nothing, nothing would be missing and the checks
  // below would pass without proving anything.
  EXPECT_GT(written, 1700u);
  // An equivalent whose sheet is not in the files cannot be laid out; the
  // catalogue names each one it leaves out.
  EXPECT_EQ(missing, catalog.notes.size()) << firstMissing;
  // Keeps the notes from excusing a reader that leaves out many templates and duly names them all.
  EXPECT_LE(missing, 5u);
}

TEST(StockTemplates, ReadAsGlabelsDefinesThem) {
  const sheets::Catalog catalog = sheets::LoadCatalog({kStockFolder});
  const sheets::SheetTemplate* t = sheets::FindTemplate(catalog, "Avery 5160").found;
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t->origin, "built-in") << "a template of the folder replaces the built-in one";
  // The files give inches and the catalogue keeps points: 2.625 in is 189 points, and the step of
  // 2.78125 in is 200.25.
  EXPECT_NEAR(t->labelWidth, 2.625 * 72, 1e-6);
  EXPECT_NEAR(t->round, 0.0625 * 72, 1e-6);
  ASSERT_TRUE(t->markupMargin.has_value());
  EXPECT_NEAR(*t->markupMargin, 0.0625 * 72, 1e-6);
  ASSERT_EQ(t->grids.size(), 1u);
  EXPECT_EQ(t->grids[0].nx, 3);
  EXPECT_EQ(t->grids[0].ny, 10);
  EXPECT_NEAR(t->grids[0].dx, 2.78125 * 72, 1e-6);
  const sheets::SheetTemplate* equivalent = sheets::FindTemplate(catalog, "Avery 8160").found;
  ASSERT_NE(equivalent, nullptr);
  // An equivalent keeps its own part number and remembers the sheet it stands for, whose grid it
  // shares.
  EXPECT_EQ(equivalent->equivalentOf, "5160");
  EXPECT_NEAR(equivalent->grids[0].dx, t->grids[0].dx, 1e-9);
}

TEST(TemplateFiles, ABrokenFileIsReportedOnceAndTheOthersAreRead) {
  ScratchFolder folder;
  folder.Put("good.xml", R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Test" part="T-2" size="Other" width="100mm" height="50mm" _description="Two layouts">
    <Label-rectangle id="0" width="40mm" height="20mm" round="2mm">
      <Markup-margin size="1mm"/>
      <Layout nx="2" ny="1" x0="5mm" y0="5mm" dx="50mm" dy="0"/>
      <Layout nx="1" ny="1" x0="5mm" y0="28mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Test" part="T-3" size="A4">
    <Label-rectangle id="0" height="20mm"><Layout nx="1" ny="1"/></Label-rectangle>
  </Template>
  <Template brand="Test" part="CD-1" size="A4">
    <Label-cd id="0" radius="58mm" hole="20mm"><Layout nx="1" ny="2" x0="47mm" y0="20mm" dy="140mm"/></Label-cd>
  </Template>
</Glabels-templates>
)");
  // The elements are left open, so this is not well-formed XML and the whole file is refused.
  folder.Put("broken.xml", "<Glabels-templates><Template brand=\"X\" part=\"1\">");
  // Well-formed, but with another root element: it holds no templates and must not count as a
  // problem, which is why two are expected and not three.
  folder.Put("paper-sizes.xml", "<Glabels-paper-sizes><Paper-size id=\"A4\"/></Glabels-paper-sizes>");
  const sheets::Catalog catalog = sheets::LoadCatalog({folder.dir()});
  ASSERT_EQ(catalog.problems.size(), 2u);
  // Only the start is compared, because the reason after it may be worded by the XML parser. The
  // other problem concerns one template: T-3 has no width and is left out while its neighbours in
  // good.xml are read.
  EXPECT_EQ(catalog.problems[0].rfind(folder.Path("broken.xml") + ": not read: ", 0), 0u) << catalog.problems[0];
  EXPECT_EQ(catalog.problems[1],
            folder.Path("good.xml") + ": 1 template(s) left out (Label-rectangle has no valid width)");

  const sheets::SheetTemplate* t = sheets::FindTemplate(catalog, "test t-2").found;
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(Mm(t->paperWidth), 100, 1e-9);
  const std::vector<sheets::Cell> cells = sheets::SheetCells(*t);
  ASSERT_EQ(cells.size(), 3u) << "both layouts";
  // Cells follow layout by layout: the first gives x of 5 and 5 + 50 = 55 mm, then the second adds
  // its single cell at y of 28 mm.
  EXPECT_NEAR(Mm(cells[1].x), 55, 1e-9);
  EXPECT_NEAR(Mm(cells[2].y), 28, 1e-9);
  EXPECT_EQ(sheets::ListLine(*t), "Test T-2  40.00 x 20.00 mm  2 x 1 + 1 x 1  100.0 x 50.0 mm");

  const sheets::SheetTemplate* cd = sheets::FindTemplate(catalog, "CD-1").found;
  // A CD template is read and can be found; its line in the list says that it cannot be printed.
  ASSERT_NE(cd, nullptr);
  EXPECT_EQ(cd->shape, sheets::LabelShape::Cd);
  EXPECT_NE(sheets::ListLine(*cd).find("(CD labels: not supported)"), std::string::npos);
  EXPECT_NE(sheets::FindTemplate(catalog, "5160").found, nullptr) << "the built-ins stay";
}

}  // namespace
}  // namespace sheets_tests
