// pronset4-preview and pronset4-sheets printing on queues of a private
// scheduler, run as a user runs them: the PDF at the queue's printer, whole
// and as the file the same run writes; the job's attributes; the errors
// with their line and exit code; the list of queues; the warning for text
// outside the printable area; and no temporary file left on any way out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "cups_test_support.h"

namespace cups_tests {
namespace {

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A PDF without its time of making, which two runs of the same pages differ in.
std::string Timeless(const std::string& pdf) {
  return std::regex_replace(pdf, std::regex(R"(/(CreationDate|ModDate) \(D:[^)]*\))"), "");
}

// Two lines of labels on one page of fanfold paper.
const std::string kStream = "\x1b@Mr John Smith\r\n14 Orchard Lane\r\n\f";

class CompanionPrinting : public WithScheduler {
 protected:
  using WithScheduler::Run;
  void SetUp() override {
    WithScheduler::SetUp();
    if (HasFatalFailure()) return;
    office = &cups->AddRawQueue("Office", true);
    work = cups->Folder() + "/work";
    temporary = cups->Folder() + "/tmp";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(temporary);
    std::filesystem::copy(DEMO_DIR, work + "/labels");
    std::ofstream(work + "/PRINT", std::ios::binary) << kStream;
  }

  // Runs the program in the work folder with its temporary files in `temporary`.
  Result Run(const std::string& program, const std::string& arguments) const {
    const std::string command = "cd '" + work + "' && TMPDIR='" + temporary + "' HOME='" + work +
                                "' XDG_CONFIG_HOME='" + work + "/config' " + program + " " + arguments +
                                " >.out 2>.err </dev/null";
    const int status = std::system(command.c_str());
    Result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(work + "/.out"), ReadAll(work + "/.err")};
    std::filesystem::remove(work + "/.out");
    std::filesystem::remove(work + "/.err");
    return r;
  }

  // The job id of "sent to QUEUE as job N", or 0.
  static int SentId(const Result& r, const std::string& queue) {
    std::smatch match;
    const std::regex line("sent to " + queue + " as job ([0-9]+)\n");
    return std::regex_match(r.out, match, line) ? std::stoi(match[1]) : 0;
  }

  bool TemporaryEmpty() const { return std::filesystem::is_empty(temporary); }

  testing_support::ByteListener* office = nullptr;
  std::string work, temporary;
};

TEST_F(CompanionPrinting, ThePreviewsPdfArrivesWholeAtItsOwnSizeWithItsCopies) {
  ASSERT_EQ(Run(PREVIEW_BINARY, "PRINT -o file.pdf").code, 0);
  const Result r = Run(PREVIEW_BINARY, "--print --copies 2 PRINT");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const int id = SentId(r, "Office");
  ASSERT_GT(id, 0) << r.out;
  ASSERT_TRUE(office->WaitForJobs(1));
  // A raw queue makes the copies itself, sending the document again.
  const std::string file = Timeless(ReadAll(work + "/file.pdf"));
  ASSERT_GT(file.size(), 1000u);
  EXPECT_TRUE(Timeless(office->Jobs().front()) == file + file) << "the PDF the same run writes to a file, twice";
  EXPECT_EQ(JobAttribute(id, "print-scaling"), "none");
  EXPECT_EQ(JobAttribute(id, "media"), "na_letter_8.5x11in");
  EXPECT_EQ(JobAttribute(id, "copies"), "2");
  EXPECT_EQ(JobAttribute(id, "document-format"), "application/pdf");
  EXPECT_EQ(JobAttribute(id, "job-name"), "pronset4-preview: PRINT");
  EXPECT_FALSE(std::filesystem::exists(work + "/PRINT.pdf")) << "no file is written";
  EXPECT_TRUE(TemporaryEmpty());
}

// The media of each paper the preview draws on, fanfold forms and label stock too.
TEST_F(CompanionPrinting, ThePreviewsMediaIsItsPaper) {
  const std::pair<std::string, std::string> cases[] = {
      {"--paper a4", "iso_a4_210x297mm"},
      {"--lines 72", "na_fanfold-eur_8.5x12in"},
      {"--lines 84", "na_legal_8.5x14in"},
      {"--stock 4x1-7/16", "custom_130.18x279.4mm_130.18x279.4mm"},
  };
  for (const auto& [paper, media] : cases) {
    const Result r = Run(PREVIEW_BINARY, "--print Office " + paper + " PRINT");
    ASSERT_EQ(r.code, 0) << paper << ": " << r.err;
    EXPECT_EQ(JobAttribute(SentId(r, "Office"), "media"), media) << paper;
  }
}

TEST_F(CompanionPrinting, TheSheetsPdfArrivesWithTheTemplatesPaperAndTheJobCopies) {
  testing_support::ByteListener& labels = cups->AddRawQueue("Labels");
  ASSERT_EQ(Run(SHEETS_BINARY, "-d labels -t L7160 --copies 3 -o file.pdf SMITH").code, 0);
  const Result r = Run(SHEETS_BINARY, "-d labels -t L7160 --copies 3 SMITH --print Labels --job-copies 2");
  ASSERT_EQ(r.code, 0) << r.err;
  const int id = SentId(r, "Labels");
  ASSERT_GT(id, 0) << r.out;
  EXPECT_EQ(JobAttribute(id, "print-scaling"), "none");
  EXPECT_EQ(JobAttribute(id, "media"), "iso_a4_210x297mm");
  EXPECT_EQ(JobAttribute(id, "copies"), "2");
  EXPECT_EQ(JobAttribute(id, "job-name"), "pronset4-sheets: L7160, SMITH");
  EXPECT_EQ(QueueJobs("Office").size(), 0u) << "the named queue, not the default";
  EXPECT_TRUE(TemporaryEmpty());
  // The same sheet as the file the same run writes, each label three times on it.
  ASSERT_TRUE(labels.WaitForJobs(1));
  const std::string file = Timeless(ReadAll(work + "/file.pdf"));
  ASSERT_GT(file.size(), 1000u);
  EXPECT_TRUE(Timeless(labels.Jobs().front()) == file + file) << "the PDF the same run writes to a file, twice";
}

struct RefusalCase {
  const char* name;
  const char* queue;                 // the word after --print
  std::vector<std::string> command;  // run first
  bool stopServer;
  const char* says;  // the error line begins so
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public CompanionPrinting, public testing::WithParamInterface<RefusalCase> {};

// Each program, each refusal: one line, exit 1, nothing at the printer, no temporary file.
TEST_P(Refusals, GiveOneLineAndExitOne) {
  const RefusalCase& c = GetParam();
  cups->AddPpdQueue("PngOnly", PngOnlyPpd());
  if (!c.command.empty()) Run(c.command);
  if (c.stopServer) cups->Stop();
  for (const std::string& program : {std::string(PREVIEW_BINARY) + " PRINT --print " + c.queue,
                                     std::string(SHEETS_BINARY) + " -d labels -t 5160 --print " + c.queue}) {
    const Result r = Run(program, "");
    const std::string name = program.find("sheets") != std::string::npos ? "pronset4-sheets" : "pronset4-preview";
    EXPECT_EQ(r.code, 1) << program << ": " << r.err;
    EXPECT_EQ(r.err.rfind(name + ": " + c.says, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "") << program;
    EXPECT_TRUE(TemporaryEmpty()) << program;
  }
  EXPECT_FALSE(office->WaitForJobs(1, std::chrono::milliseconds(200)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    testing::Values(RefusalCase{"no_server", "Office", {}, true, "cannot reach the print server "},
                    RefusalCase{"unknown_queue", "Nowhere", {}, false, "no printer queue named \"Nowhere\""},
                    RefusalCase{"stopped_queue",
                                "Office",
                                {"cupsdisable", "-r", "toner", "Office"},
                                false,
                                "printer queue \"Office\" is stopped (toner)"},
                    RefusalCase{"refuses_pdf", "PngOnly", {}, false, "printer queue \"PngOnly\" refused the "}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CompanionPrinting, TheListNamesTheQueuesTheirStateAndTheDefault) {
  cups->AddRawQueue("Labels");
  Run({"cupsdisable", "Labels"});
  for (const char* program : {PREVIEW_BINARY, SHEETS_BINARY}) {
    const Result r = Run(program, "--list-printers");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Labels  stopped, accepting jobs, paused\nOffice  idle, accepting jobs (default)\n") << program;
  }
  cups->Stop();
  const Result r = Run(SHEETS_BINARY, "--list-printers");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.rfind("pronset4-sheets: cannot reach the print server ", 0), 0u) << r.err;
  EXPECT_EQ(r.out, "");
}

// A queue whose printer cannot print in the outer 18 points of a letter
// sheet (36 at the bottom), 12 of an A4 sheet (24 at top and bottom).
TEST_F(CompanionPrinting, TextOutsideThePrintableAreaIsWarnedOfAndStillSent) {
  cups->AddPpdQueue("Laser", PdfPrinterPpd());
  const std::string warning =
      " lies outside what Laser can print on na_letter_8.5x11in, which leaves 6.3 mm left, 6.3 mm right, "
      "6.3 mm top and 12.7 mm bottom blank\n";
  Result r = Run(PREVIEW_BINARY, "--print Laser PRINT");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "pronset4-preview: text on page 1" + warning) << "the first line lies at the sheet's top";
  EXPECT_GT(SentId(r, "Laser"), 0) << r.out;
  r = Run(PREVIEW_BINARY, "--print Laser --top 10 PRINT");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  r = Run(SHEETS_BINARY, "-d labels -t L7160 --offset -6,0 --print Laser");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("pronset4-sheets: text on page 1 lies outside what Laser can print on iso_a4_210x297mm, "
                       "which leaves 4.2 mm left, 4.2 mm right, 8.5 mm top and 8.5 mm bottom blank\n"),
            std::string::npos)
      << r.err;
  r = Run(SHEETS_BINARY, "-d labels -t L7160 --print Laser");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err.find("lies outside what"), std::string::npos) << r.err;
}

// A run stopped while it reads its stream leaves no temporary file.
TEST_F(CompanionPrinting, AStopBySignalRemovesTheTemporaryPdf) {
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(input[0], STDIN_FILENO);
    close(input[1]);
    setenv("TMPDIR", temporary.c_str(), 1);
    execl(PREVIEW_BINARY, PREVIEW_BINARY, "--print", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  ASSERT_EQ(write(input[1], kStream.data(), kStream.size()), static_cast<ssize_t>(kStream.size()));
  for (int i = 0; i < 200 && TemporaryEmpty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(TemporaryEmpty()) << "the PDF is being written";
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(input[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM);
  EXPECT_TRUE(TemporaryEmpty());
  EXPECT_FALSE(office->WaitForJobs(1, std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace cups_tests
