// A print job of the label program laid onto sheets, without any screen:
// the cells its labels take from the first free one and the label where
// the next job starts, the faces of its font, and the sheet printer's port
// writing the PDF and remembering the next free label, read back with
// pdftotext -bbox.
#include "sheets/job_sheets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_measure.h"
#include "host/ports_file.h"
#include "pdf_words.h"
#include "scratch_folder.h"
#include "sheets/next_label_store.h"
#include "sheets/sheet_printer_port.h"
#include "sheets/template_catalog.h"

namespace sheets_tests {
namespace {

using sheets::kPointsPerMm;

// Each label has five lines, of which the third and the fifth are empty. That lets a test tell an
// empty line between others from one at the end.
host::LabelJob JobOf(const std::vector<std::string>& firstLines, host::LabelFace face = host::LabelFace::Regular) {
  host::LabelJob job;
  job.title = "pronset4: all labels";
  for (const std::string& first : firstLines) job.labels.push_back({{first, "2 Second Street", "", "Town", ""}, face});
  return job;
}

// A label laid: its page and the number of its cell (from 1).
struct Place {
  int page;
  int cell;
  // Lets whole vectors of places be compared in one EXPECT_EQ.
  bool operator==(const Place&) const = default;
};

class JobLayout : public testing::Test {
 protected:
  // The sheet is a reference into the catalog, so catalog_ must stay declared before sheet_:
  // members are initialised in the order of their declaration.
  JobLayout() : catalog_(sheets::LoadCatalog({})), sheet_(*sheets::FindTemplate(catalog_, "L7160").found) {}

  std::vector<Place> Lay(const host::LabelJob& job, int firstFree) {
    const std::vector<sheets::Cell> cells = sheets::SheetCells(sheet_);
    std::vector<Place> places;
    // The layout hands over one page at a time and returns the label where the next job starts.
    // The empty braces are a calibration that moves nothing, so the cells can be compared with
    // those of the template.
    next_ = sheets::LayJobLabels(sheet_, job, firstFree, {}, measure_, [&](const sheets::SheetPage& page) {
      for (const sheets::PlacedLabel& placed : page.labels) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
          // The numbers are compared exactly. A label that matches no cell adds no place, and the
          // expected list then differs in length.
          if (cells[i].x == placed.cell.x && cells[i].y == placed.cell.y) {
            places.push_back({page.number, static_cast<int>(i) + 1});
          }
        }
        // The blocks of every call are gathered without being cleared, so blocks_[0] belongs to
        // the first call of a test.
        blocks_.push_back(placed.text);
      }
    });
    return places;
  }

  sheets::Catalog catalog_;
  const sheets::SheetTemplate& sheet_;
  FakeMeasure measure_;
  std::vector<sheets::SetBlock> blocks_;
  int next_ = 0;
};

TEST_F(JobLayout, LabelsFillTheCellsInJobOrderFromTheFirstFreeOne) {
  // The sheet has 21 cells: two labels take 20 and 21, the other three take 1 to 3 of page 2, and
  // the next job starts at 4.
  EXPECT_EQ(Lay(JobOf({"A", "B", "C", "D", "E"}), 20), (std::vector<Place>{{1, 20}, {1, 21}, {2, 1}, {2, 2}, {2, 3}}));
  EXPECT_EQ(next_, 4);
  // The last cell is filled exactly, and the next free label is then 1 and not 22.
  EXPECT_EQ(Lay(JobOf(std::vector<std::string>(21, "A")), 1).back(), (Place{1, 21}));
  EXPECT_EQ(next_, 1) << "a full sheet: the next job starts on a new one";
  EXPECT_EQ(Lay(JobOf({"A"}), 22).front(), (Place{1, 1})) << "beyond the sheet: a new sheet";
  EXPECT_EQ(next_, 2);
}

TEST_F(JobLayout, TheBigFirstLineIsLargerAndEveryLineBold) {
  Lay(JobOf({"Mr John Smith"}, host::LabelFace::BigFirstLine), 1);
  ASSERT_EQ(blocks_.size(), 1u);
  const auto& lines = blocks_[0].lines;
  EXPECT_EQ(lines[0].face, sheets::Face::Bold);
  EXPECT_EQ(lines[1].face, sheets::Face::Bold);
  // The ratio is checked and not the sizes, which depend on how the text fits the cell.
  EXPECT_NEAR(lines[0].size, 1.5 * lines[1].size, 1e-9);
  EXPECT_EQ(lines.size(), 4u) << "the empty last line is dropped, the one between kept";
}

TEST(StyleOfFace, GivesEachFaceItsLook) {
  EXPECT_EQ(sheets::StyleOfFace(host::LabelFace::Italic).face, sheets::Face::Italic);
  EXPECT_EQ(sheets::StyleOfFace(host::LabelFace::Large).largestSize, 24);
  EXPECT_EQ(sheets::StyleOfFace(host::LabelFace::LargeBold).firstFace, sheets::Face::Bold);
  EXPECT_EQ(sheets::StyleOfFace(host::LabelFace::Small).largestSize, 9);
  // A scale of 1 leaves the first line as large as the rest, where the big first line has 1.5.
  EXPECT_EQ(sheets::StyleOfFace(host::LabelFace::Regular).firstScale, 1);
}

// The port of a sheet printer writing into a PDF file of a scratch folder.
class SheetPrinter : public testing::Test {
 protected:
  // The port finds its calibration by these variables, so they must point into the scratch folder
  // before a port is made. They hold for the whole process, and each test's own fixture sets them
  // again.
  SheetPrinter() {
    setenv("HOME", folder_.dir().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.Path("config").c_str(), 1);
  }
  // The line is parsed as a ports file of one line; at(0) throws if it yields no binding.
  static host::PortBindingLine Binding(const std::string& line) {
    return host::ParsePortsFile(line, "ports").bindings.at(0);
  }
  // The cell (from 1) of L7160 whose inside holds the word's start.
  static int CellOf(const Word& word) {
    // Points become millimetres, then the margin is taken off and the rest divided by the distance
    // between labels. A word at 75 mm across and 55 mm down gives col 1.03 and row 1.05, so cell 1
    // * 3 + 1 + 1 = 5.
    const double col = (word.xMin / kPointsPerMm - 7.2) / 66.04;
    const double row = (word.yMin / kPointsPerMm - 15.15) / 38.1;
    // Below zero must be caught first, since the cast rounds towards zero and would make -0.5 the
    // first column. A fraction above 63.5 / 66.04 lies in the gap between two labels. Either way
    // the result is 0, which is no cell.
    if (col < 0 || row < 0 || col - static_cast<int>(col) > 63.5 / 66.04) return 0;
    return static_cast<int>(row) * 3 + static_cast<int>(col) + 1;
  }
  ScratchFolder folder_;
};

TEST_F(SheetPrinter, EachJobReplacesThePdfAndContinuesOnTheNextFreeLabel) {
  sheets::SheetPrinterPort port(Binding("LPT2 = sheets:L7160 file:labels.pdf continue"), folder_.dir());
  port.Open("LPT2");
  // Both flags together mean a printer that is ready. The status is asserted again after the job,
  // before the PDF is read.
  ASSERT_EQ(port.Status(), host::kPrinterNotBusy | host::kPrinterSelected) << port.LastProblem();
  port.TakeLabelJob(JobOf({"Ann", "Bob"}));
  ASSERT_EQ(port.Status(), host::kPrinterNotBusy | host::kPrinterSelected) << port.LastProblem();
  auto words = PdfWords(folder_, "labels.pdf");
  EXPECT_EQ(CellOf(words.at("Ann")), 1);
  EXPECT_EQ(CellOf(words.at("Bob")), 2);
  // The first job took labels 1 and 2, so this one goes to 3 although its PDF no longer shows
  // them.
  port.TakeLabelJob(JobOf({"Cat"}));
  words = PdfWords(folder_, "labels.pdf");
  EXPECT_EQ(words.count("Ann"), 0u) << "the file is replaced whole";
  EXPECT_EQ(CellOf(words.at("Cat")), 3);
  // The remembered line names the template, the output and the next free label, so each pair of
  // sheet and output has its own count.
  EXPECT_EQ(folder_.Read(sheets::kNextLabelFile), "averyl7160 file:labels.pdf 4\n");
}

TEST_F(SheetPrinter, WithoutContinueEveryJobStartsOnANewSheet) {
  sheets::SheetPrinterPort port(Binding("LPT1 = sheets:L7160 file:out.pdf"), folder_.dir());
  port.Open("LPT1");
  port.TakeLabelJob(JobOf({"Ann", "Bob"}));
  port.TakeLabelJob(JobOf({"Cat"}));
  EXPECT_EQ(CellOf(PdfWords(folder_, "out.pdf").at("Cat")), 1);
  // Without "continue" nothing is remembered, so no file may appear either.
  EXPECT_FALSE(folder_.Exists(sheets::kNextLabelFile));
}

TEST_F(SheetPrinter, TheStoredCalibrationMovesTheLabels) {
  // This port prints before the calibration file exists and gives the place to compare with. The
  // second one is made only after the file is written.
  sheets::SheetPrinterPort plain(Binding("LPT1 = sheets:L7160 file:plain.pdf"), folder_.dir());
  plain.Open("LPT1");
  plain.TakeLabelJob(JobOf({"Ann"}));
  std::filesystem::create_directories(folder_.Path("config/pronset4"));
  folder_.Put("config/pronset4/sheets.conf", "[default]\noffset = 10,20\n");
  sheets::SheetPrinterPort calibrated(Binding("LPT1 = sheets:L7160 file:moved.pdf"), folder_.dir());
  calibrated.Open("LPT1");
  calibrated.TakeLabelJob(JobOf({"Ann"}));
  const Word before = PdfWords(folder_, "plain.pdf").at("Ann");
  const Word after = PdfWords(folder_, "moved.pdf").at("Ann");
  // The offset is in millimetres while the PDF's words are in points. Only the difference counts,
  // so the text's own place in the label drops out.
  EXPECT_NEAR((after.xMin - before.xMin) / kPointsPerMm, 10, 0.01);
  EXPECT_NEAR((after.yMin - before.yMin) / kPointsPerMm, 20, 0.01);
}

TEST_F(SheetPrinter, AFileItMayNotReplaceOrAnUnknownTemplateFailsTheCheck) {
  folder_.Put("labels.pdf", "keep");
  chmod(folder_.Path("labels.pdf").c_str(), 0444);
  sheets::SheetPrinterPort readOnly(Binding("LPT1 = sheets:L7160 file:labels.pdf"), folder_.dir());
  readOnly.Open("LPT1");
  // Opening alone reports the problem, before any job is sent.
  EXPECT_EQ(readOnly.Status(), host::kPrinterTimeOut);
  EXPECT_NE(readOnly.LastProblem().find("read-only"), std::string::npos) << readOnly.LastProblem();
  readOnly.TakeLabelJob(JobOf({"Ann"}));
  EXPECT_EQ(readOnly.Status(), host::kPrinterTimeOut) << "the job that was not written";
  EXPECT_EQ(folder_.Read("labels.pdf"), "keep");

  sheets::SheetPrinterPort unknown(Binding("COM1 = sheets:NoSuchSheet file:x.pdf"), folder_.dir());
  unknown.Open("COM1");
  // On a COM port the same kind of failure is reported as a line time-out, not as the printer's.
  EXPECT_EQ(unknown.Status(), host::kLineTimeOut);
  EXPECT_NE(unknown.LastProblem().find("unknown template"), std::string::npos) << unknown.LastProblem();
}

TEST_F(SheetPrinter, TheListAndTheFontTestTakeSheetsOfTheirOwn) {
  sheets::SheetPrinterPort port(Binding("LPT1 = sheets:5160 file:list.pdf continue"), folder_.dir());
  port.Open("LPT1");
  host::LabelJob list{host::LabelJobKind::NameList, "pronset4: list of labels", {}};
  // Eighty names, one line each, are enough to run onto a second page.
  for (int i = 0; i < 80; ++i) list.labels.push_back({{"NAME" + std::to_string(i) + ".LAB"}, host::LabelFace::Regular});
  port.TakeLabelJob(list);
  const auto words = PdfWords(folder_, "list.pdf");
  EXPECT_EQ(words.at("NAME0.LAB").page, 1);
  EXPECT_EQ(words.at("NAME79.LAB").page, 2);
  EXPECT_LT(words.at("NAME0.LAB").yMin, words.at("NAME1.LAB").yMin);
  // A list takes no labels from the sheet in the printer, so the next free one is still 1, even
  // with "continue".
  EXPECT_EQ(sheets::ReadNextLabel(folder_.dir(), "avery5160", "file:list.pdf"), 1);

  // The font test goes to the same file and replaces the list, so the words are read again below.
  host::LabelJob test{host::LabelJobKind::FontTest, "pronset4: font test", {}};
  test.labels.push_back({{"TYPE 1  BOLD TYPE"}, host::LabelFace::Bold});
  port.TakeLabelJob(test);
  const auto sheet = PdfWords(folder_, "list.pdf");
  EXPECT_EQ(sheet.count("Calibration"), 1u) << "the calibration sheet";
  EXPECT_EQ(sheet.at("BOLD").page, 1) << "with the sample in its first label";
}

}  // namespace
}  // namespace sheets_tests
