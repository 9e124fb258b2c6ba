// pronset4-sheets run as a user runs it, its PDF read back with poppler's
// pdftotext -bbox: where each label's text landed, the fit, the messages
// and exit codes of bad input, interruption, stored calibrations, pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <thread>

#include "host/version.h"
#include "pdf_words.h"
#include "scratch_folder.h"
#include "sheets/sheet_layout.h"
#include "sheets/template_catalog.h"

namespace sheets_tests {
namespace {

using sheets::kPointsPerMm;

// What one run left behind. The code is the shell's exit code, or -1 when the shell itself did not
// end by exiting.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// Tests put label files into a folder of their own, call Run, and then read what the run left
// there. gtest builds the fixture anew for each test, so neither files nor a stored calibration
// pass from one test to the next.
class Program : public testing::Test {
 protected:
  Program() {
    // The program and the test see the same template folders and no
    // calibration of the machine's user.
    setenv("HOME", folder_.dir().c_str(), 1);
    // Child processes inherit the environment, so the setting reaches the program as well as
    // Sheet(). It also places the stored calibration under config/ in the scratch folder, where a
    // test can look for it.
    setenv("XDG_CONFIG_HOME", folder_.Path("config").c_str(), 1);
  }

  // The arguments go into a shell command as they stand, so a value with a space needs its own
  // quotes, as in --font 'Liberation Serif'. Standard input is /dev/null, so a run cannot wait for
  // the keyboard.
  Result Run(const std::string& arguments) const {
    // Changing into the folder first makes relative names, and the default labels.pdf, land there
    // and not where the tests were started.
    const std::string command =
        "cd '" + folder_.dir() + "' && " SHEETS_BINARY " " + arguments + " >.out 2>.err </dev/null";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code, so it has to be unpacked. Both captured
    // streams are read here, before their files are removed below.
    Result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder_.Read(".out"), folder_.Read(".err")};
    std::filesystem::remove(folder_.Path(".out"));
    std::filesystem::remove(folder_.Path(".err"));
    return r;
  }

  // The first word of each text line, by its text.
  std::map<std::string, Word> WordsOf(const std::string& pdf) const { return PdfWords(folder_, pdf); }

  // The catalogue is kept in a member so that the returned reference outlives this call. The next
  // call replaces it, so finish with one sheet before asking for another.
  const sheets::SheetTemplate& Sheet(const std::string& name) {
    catalog_ = sheets::LoadCatalog(sheets::GlabelsTemplateFolders());
    const sheets::SheetTemplate* t = sheets::FindTemplate(catalog_, name).found;
    EXPECT_NE(t, nullptr);
    return *t;
  }

  // Three digits with leading zeros make the order of the names the order of the numbers, on which
  // the position check relies. The first line is one word that differs from label to label, such
  // as NameL007, so it can be looked up in the PDF; the other two lines repeat.
  void PutLabels(int count) const {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "L%03d", i);
      folder_.PutLabel(std::string(name) + ".LAB", {std::string("Name") + name, "12 High Street", "Town"});
    }
  }

  // Label i's first word lies on sheet i / perSheet + 1, inside the cell
  // that the template (with the correction) puts in its place.
  void ExpectLabelsInCells(const std::string& pdf, const sheets::SheetTemplate& sheet, int count, int skipped,
                           const sheets::Calibration& calibration) const {
    const std::map<std::string, Word> words = WordsOf(pdf);
    const std::vector<sheets::Cell> cells = sheets::SheetCells(sheet);
    const int perSheet = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "NameL%03d", i);
      const auto found = words.find(text);
      // A fatal assertion leaves this helper alone: the calling test carries on after it.
      ASSERT_NE(found, words.end()) << text;
      const Word& w = found->second;
      // Positions left empty at the start of the first sheet count as used. With 30 cells and 2
      // skipped, label 28 has position 30, so it belongs in cell 0 of page 2; label 39 has
      // position 41, which is cell 11 of page 2.
      const int position = i + skipped;
      // The expected cell is moved and stretched by the same correction the program was asked for,
      // so the bounds below follow the shifted print.
      const sheets::Cell cell = calibration.Apply(cells[static_cast<std::size_t>(position % perSheet)]);
      EXPECT_EQ(w.page, position / perSheet + 1) << text;
      EXPECT_GT(w.xMin, cell.x) << text;
      EXPECT_LT(w.xMax, cell.x + cell.width) << text;
      EXPECT_GT(w.yMin, cell.y) << text;
      EXPECT_LT(w.yMax, cell.y + cell.height / 2) << text << ": the first of three lines is in the upper half";
    }
  }

  ScratchFolder folder_;
  sheets::Catalog catalog_;
};

TEST_F(Program, LettersLabelsLandInTheirCells) {
  PutLabels(40);
  // Starting at the third label leaves two cells empty, hence the 2 passed as skipped below.
  const Result r = Run("-t 5160 --first 3");
  ASSERT_EQ(r.code, 0) << r.err;
  ExpectLabelsInCells("labels.pdf", Sheet("5160"), 40, 2, {});
  std::system(("pdffonts '" + folder_.Path("labels.pdf") + "' >'" + folder_.Path(".fonts") + "'").c_str());
  // The three yes columns of pdffonts are embedded, subset and Unicode map. The plus sign follows
  // the tag that a subset font carries before its name.
  EXPECT_TRUE(std::regex_search(folder_.Read(".fonts"), std::regex("\\+DejaVuSans +TrueType.* yes +yes +yes")))
      << "the font embedded as a subset, with its text mapping:\n"
      << folder_.Read(".fonts");
}

TEST_F(Program, A4LabelsMoveAndStretchWithTheCalibration) {
  PutLabels(30);
  const Result r = Run("-t avery-l7160 --offset 1.5,-2 --scale 101,99 -o a4.pdf");
  ASSERT_EQ(r.code, 0) << r.err;
  // The command line takes millimetres and percentages, the calibration points and factors: 101
  // becomes 1.01 and 99 becomes 0.99. The negative second offset moves the print up.
  ExpectLabelsInCells("a4.pdf", Sheet("L7160"), 30, 0, {1.5 * kPointsPerMm, -2 * kPointsPerMm, 1.01, 0.99});
}

TEST_F(Program, ALineOf29CapitalsFitsA254MmLabel) {
  // The 29 capitals are the alphabet and three more, without a space, so pdftotext reports them as
  // one word whose box spans the whole line.
  folder_.PutLabel("WIDE.LAB", {"ABCDEFGHIJKLMNOPQRSTUVWXYZABC", "Second Line", "Third", "Fourth", "Fifth"});
  const Result r = Run("-t 5160");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::map<std::string, Word> words = WordsOf("labels.pdf");
  const sheets::SheetTemplate& sheet = Sheet("5160");
  const sheets::Cell cell = sheets::SheetCells(sheet)[0];
  const Word& line = words.at("ABCDEFGHIJKLMNOPQRSTUVWXYZABC");
  const Word& last = words.at("Fifth");
  EXPECT_GT(line.xMin, cell.x);
  EXPECT_LT(line.xMax, cell.x + cell.width);
  // Staying inside the cell could also be met by tiny type; this lower bound of four fifths of the
  // label's width rules that out.
  EXPECT_GT(line.xMax - line.xMin, cell.width * 0.8) << "shrunk no further than it must";
  EXPECT_GT(line.yMin, cell.y);
  EXPECT_LT(last.yMax, cell.y + cell.height) << "five lines fit the height of 25.4 mm";
}

// One command line that must fail, with its exit code and the start of its complaint. The message
// leaves out the program's name, which the test puts in front.
struct BadInput {
  const char* name;
  const char* arguments;
  int code;
  const char* message;  // the start of the message
  // gtest finds this function by argument lookup and shows the row's name in its output.
  friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

// Joins the scratch folder and Run with the table of rows, so each row runs in a fresh folder.
class BadInputs : public Program, public testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, SayWhatIsWrongAndWriteNothing) {
  // Each row gets the same folder: one good label, a directory where a PDF could go, and a PDF its
  // owner may only read. With a good label present, a run that fails does so for the row's own
  // reason.
  folder_.PutLabel("SMITH.LAB", {"Mr Smith"});
  std::filesystem::create_directory(folder_.Path("folder.pdf"));
  folder_.Put("locked.pdf", "old");
  std::filesystem::permissions(folder_.Path("locked.pdf"), std::filesystem::perms::owner_read);
  const Result r = Run(GetParam().arguments);
  EXPECT_EQ(r.code, GetParam().code);
  // rfind with position 0 looks at the start alone, so a result of 0 means the text begins with
  // the message.
  EXPECT_EQ(r.err.rfind(std::string("pronset4-sheets: ") + GetParam().message, 0), 0u) << r.err;
  // Erasing each line that starts with the program's name must leave nothing, which catches stray
  // output from a library or the shell. Errors of two lines, as in the NoLabels row, need the name
  // on both.
  EXPECT_EQ(std::regex_replace(r.err, std::regex("pronset4-sheets: [^\n]+\n"), ""), "") << "lines of the program's own";
  EXPECT_FALSE(folder_.Exists("labels.pdf"));
  EXPECT_EQ(folder_.Read("locked.pdf"), "old");
  EXPECT_EQ(folder_.Read("SMITH.LAB").substr(0, 8), "Mr Smith");
  // The second dot in the pattern matters: a name such as labels.pdf.tmp would match, while
  // folder.pdf and locked.pdf, put there by the test, do not.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.dir())) {
    EXPECT_EQ(entry.path().filename().string().find(".pdf."), std::string::npos) << "a temporary file is left";
  }
}

// In these rows code 2 goes with a command line that cannot be carried out as typed, and code 1
// with files, labels or stored settings that are not there or cannot be used. The row names become
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BadInputs,
    testing::Values(BadInput{"UnknownTemplate", "-t avery-5106", 2, "unknown template 'avery-5106'; try: Avery 51"},
                    BadInput{"NoLabels", "-t 5160 JONES", 1,
                             "JONES: no such label file\npronset4-sheets: no labels to print"},
                    BadInput{"NoTemplate", "SMITH", 2, "no template given"},
                    BadInput{"NoSuchDirectory", "-t 5160 -d nowhere", 1, "cannot read the labels of nowhere: "},
                    BadInput{"OutputIsAFolder", "-t 5160 -o folder.pdf", 1, "cannot write folder.pdf: "},
                    BadInput{"OutputIsReadOnly", "-t 5160 -o locked.pdf", 1, "cannot write locked.pdf: "},
                    BadInput{"OutputIsALabel", "-t 5160 -o SMITH.LAB", 1, "cannot write SMITH.LAB: "},
                    BadInput{"FirstBeyondTheSheet", "-t 5163 --first 11", 2, "--first 11: Avery 5163 has 10 labels"},
                    BadInput{"CopiesOutOfRange", "-t 5160 --copies 201", 2, "--copies wants a number from 1 to 200"},
                    BadInput{"UnknownPrinter", "-t 5160 --printer nosuch", 1, "no calibration stored for printer"}),
    [](const testing::TestParamInfo<BadInput>& param) { return std::string(param.param.name); });

TEST_F(Program, NoLabelsAtAllSaysSo) {
  const Result r = Run("-t 5160");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "pronset4-sheets: no labels to print in .; nothing written\n");
  EXPECT_FALSE(folder_.Exists("labels.pdf"));
}

TEST_F(Program, UnreadableLabelsAreNamedAndSkipped) {
  folder_.PutLabel("GOOD.LAB", {"Good"});
  // The length is given because a plain literal would end at the NUL byte, and the file would hold
  // just x.
  folder_.Put("BAD.LAB", std::string("x\0y", 3));
  const Result r = Run("-t 5160");
  // One bad file does not fail the run while another label is left to print.
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "pronset4-sheets: BAD.LAB: not a label file (it holds a NUL byte); left out\n");
  EXPECT_EQ(WordsOf("labels.pdf").count("Good"), 1u);
}

TEST_F(Program, ASignalLeavesNothingHalfWritten) {
  // With 200 copies, 899 labels make 179800 to lay out, so the run should still be busy when the
  // signal comes 0.4 seconds after its start.
  PutLabels(899);
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    // Job control on: a job in the background takes SIGINT, as one started from a terminal does.
    folder_.Put(".run", std::string("set -m; cd '") + folder_.dir() +
                            "' && { " SHEETS_BINARY " -t L7160 --copies 200 2>/dev/null & pid=$!; sleep 0.4; kill -" +
                            signal + " $pid; wait $pid; echo $? >.code; }\n");
    std::system(("bash '" + folder_.Path(".run") + "'").c_str());
    // The shell reports a process killed by a signal as 128 plus the signal's number: 143 for
    // TERM, 130 for INT, 129 for HUP. A run that finished first, or turned the signal into an
    // ordinary exit code such as 1, fails here.
    EXPECT_GT(std::stoi(folder_.Read(".code")), 128) << signal << ": ended by the signal";
    // Here .pdf anywhere in a name counts, so a finished file is as wrong as a temporary one.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.dir())) {
      EXPECT_EQ(entry.path().filename().string().find(".pdf"), std::string::npos)
          << signal << ": " << entry.path().filename();
    }
  }
}

TEST_F(Program, AStoredCalibrationMovesLaterRuns) {
  folder_.PutLabel("SMITH.LAB", {"Smith"});
  Result r = Run("--save-calibration laser --offset 2,3 --scale 100,100");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(folder_.Exists("config/pronset4/sheets.conf"));
  // The same label is printed without a printer, with the stored one, and with the stored one
  // switched off. The first gives the place from which the other two are measured.
  ASSERT_EQ(Run("-t 5160 -o plain.pdf").code, 0);
  ASSERT_EQ(Run("-t 5160 --printer laser -o laser.pdf").code, 0);
  ASSERT_EQ(Run("-t 5160 --printer laser --no-calibration -o none.pdf").code, 0);
  const Word plain = WordsOf("plain.pdf").at("Smith");
  const Word laser = WordsOf("laser.pdf").at("Smith");
  const Word none = WordsOf("none.pdf").at("Smith");
  // 2 mm is about 5.67 points and 3 mm about 8.50; the tolerance of 0.05 leaves room for rounding
  // in the PDF and in pdftotext.
  EXPECT_NEAR(laser.xMin - plain.xMin, 2 * kPointsPerMm, 0.05);
  EXPECT_NEAR(laser.yMin - plain.yMin, 3 * kPointsPerMm, 0.05);
  EXPECT_NEAR(none.xMin, plain.xMin, 0.01);
}

TEST_F(Program, CalibrationSheetNamesTheTemplateAndTheOffsets) {
  const Result r = Run("-t L7160 --calibrate --offset 1,-0.5 -o cal.pdf");
  ASSERT_EQ(r.code, 0) << r.err;
  std::system(("pdftotext '" + folder_.Path("cal.pdf") + "' '" + folder_.Path("cal.txt") + "'").c_str());
  const std::string text = folder_.Read("cal.txt");
  EXPECT_NE(text.find("Calibration sheet: Avery L7160 (A4)"), std::string::npos) << text;
  EXPECT_NE(text.find("Offset 1.00, -0.50 mm"), std::string::npos) << text;
}

TEST_F(Program, PicturesAreThePapersSize) {
  folder_.PutLabel("SMITH.LAB", {"Smith"});
  // One label copied 65 times over the 30 cells of a sheet fills two pages and puts five on a
  // third.
  const Result r = Run("-t 5160 --png pics --dpi 40 --copies 65");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(folder_.Exists("labels.pdf")) << "pictures alone were asked for";
  std::vector<std::string> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path("pics"))) {
    pictures.push_back(entry.path().filename().string());
  }
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(pictures, (std::vector<std::string>{"page-0001.png", "page-0002.png", "page-0003.png"}));
  EXPECT_LT(folder_.Read("pics/page-0003.png").size(), folder_.Read("pics/page-0002.png").size())
      << "the third page holds five labels, the second thirty";
  const std::string png = folder_.Read("pics/page-0001.png");
  ASSERT_GE(png.size(), 24u);
  // Reads four bytes as a big-endian number, as PNG stores them. The casts keep a byte above 127
  // from turning negative where char is signed. After the 8-byte signature and the 8 bytes of the
  // first chunk's length and type come the width at 16 and the height at 20, hence the 24 bytes
  // asked for above.
  const auto big = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(big(16), 340u) << "8.5 in at 40 dpi";
  EXPECT_EQ(big(20), 440u) << "11 in at 40 dpi";
}

TEST_F(Program, ThePdfGoesToStandardOutputInTheFontAskedFor) {
  folder_.PutLabel("SMITH.LAB", {"Smith"});
  const Result r = Run("-t 5160 --font 'Liberation Serif' --bold-first -o -");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("%PDF-", 0), 0u);
  EXPECT_FALSE(folder_.Exists("labels.pdf"));
  // The captured output is written back to a file because pdffonts is given a path to read.
  folder_.Put("out.pdf", r.out);
  std::system(("pdffonts '" + folder_.Path("out.pdf") + "' >'" + folder_.Path(".fonts") + "'").c_str());
  // The space after Bold ends the font's name, so a bold italic face would not pass.
  EXPECT_NE(folder_.Read(".fonts").find("+LiberationSerif-Bold "), std::string::npos) << folder_.Read(".fonts");
}

TEST_F(Program, HelpVersionAndTheListOfTemplates) {
  const Result help = Run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: pronset4-sheets -t TEMPLATE [OPTION]... [NAME]...\n", 0), 0u);
  EXPECT_EQ(Run("--version").out, std::string("pronset4-sheets ") + host::SuiteVersion() + "\n");
  // The filter is typed in small letters and still has to find the capital L of the listed name.
  const Result list = Run("--list-templates l7163");
  EXPECT_EQ(list.code, 0);
  EXPECT_NE(list.out.find("Avery L7163  "), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("  2 x 7  A4\n"), std::string::npos) << list.out;
}

}  // namespace
}  // namespace sheets_tests
