// The pronset4-preview program run as a user runs it: exit codes,
// messages, and the files it leaves.
#include <dirent.h>
#include <fcntl.h>
#include <glob.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/version.h"
#include "label_streams.h"

namespace preview_tests {
namespace {

// What one run gave, filled in by RunProgram. A code of -1 means that the command did not end by
// exiting; no exit code can be negative, so a comparison with 0, 1 or 2 then fails.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// Reads in binary so that the bytes compare as they are. A path that cannot be opened gives an
// empty string, the same as an empty file, so tests check for content such as "%PDF-" or call
// Exists.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh working folder, removed afterwards, to run the program in.
class Folder {
 public:
  Folder() {
    // mkdtemp writes the chosen name over the X's, hence an array and not a pointer to a literal.
    // If it fails, dir_ stays empty and the destructor runs no rm.
    char name[] = "/tmp/preview-run-XXXXXX";
    if (mkdtemp(name) != nullptr) dir_ = name;
  }
  ~Folder() {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a program is started on it.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  bool Exists(const std::string& name) const {
    struct stat info {};
    // True for a folder as well as for a file.
    return stat(Path(name).c_str(), &info) == 0;
  }
  // The names in the folder, hidden ones too.
  std::vector<std::string> Files(const std::string& folder = "") const {
    // A folder that cannot be opened gives an empty list, as an empty one does. The names are
    // sorted because readdir promises no order and the tests compare whole lists.
    std::vector<std::string> names;
    DIR* d = opendir(folder.empty() ? dir_.c_str() : Path(folder).c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    }
    if (d) closedir(d);
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs the program through the shell from inside the folder, so that its messages show the short
  // names the tests expect. `arguments` is split by the shell, `input` is the name of a file in
  // the folder and not its content, and `before` is shell text put ahead of the program, such as
  // "ulimit -f 4 && ".
  Result RunProgram(const std::string& arguments, const std::string& input = "", const std::string& before = "") const {
    const std::string command = "cd '" + dir_ + "' && " + before + PREVIEW_BINARY + " " + arguments +
                                " >out.txt 2>err.txt" + (input.empty() ? "" : " <" + input);
    Result r;
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code: a plain exit 1 has to be unpacked with
    // WEXITSTATUS before it reads as 1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(Path("out.txt"));
    r.err = ReadAll(Path("err.txt"));
    // Both capture files go before the result is returned; otherwise they would show up in the
    // Files() lists that tests compare exactly.
    std::remove(Path("out.txt").c_str());
    std::remove(Path("err.txt").c_str());
    return r;
  }

  std::string dir_;
};

// The test framework builds a new fixture object for each test, so each gets a folder of its own,
// and the Folder helpers can be called without an object name.
class Program : public testing::Test, public Folder {};

TEST_F(Program, WritesThePdfBesideTheStream) {
  Put("PRINT", CurrentLabelStream(1, false, 3));
  const Result r = RunProgram("PRINT");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // rfind with start position 0 can match at the very beginning and nowhere else: a "starts with"
  // check that does not search the whole PDF.
  EXPECT_EQ(ReadAll(Path("PRINT.pdf")).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Files(), (std::vector<std::string>{"PRINT", "PRINT.pdf"})) << "no temporary file is left";
}

TEST_F(Program, WritesPicturesOfThePagesAskedFor) {
  Put("LIST", NameListStream(120));
  // Pictures keep the page numbers of the document: asking for 2-3 gives page-0002 and page-0003,
  // not a count from 1. The low resolution keeps the run short.
  const Result r = RunProgram("--png pics --pages 2-3 --dpi 40 LIST");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Files("pics"), (std::vector<std::string>{"page-0002.png", "page-0003.png"}));
  // A PNG file opens with a byte that is not text, followed by the letters PNG, so the comparison
  // starts at offset 1.
  EXPECT_EQ(ReadAll(Path("pics/page-0002.png")).substr(1, 3), "PNG");
  EXPECT_FALSE(Exists("LIST.pdf")) << "pictures alone were asked for";
}

TEST_F(Program, ReadsStandardInput) {
  Put("PRINT", CurrentLabelStream(0, false, 1));
  // The second argument makes the shell feed PRINT to standard input, which the lone "-" tells the
  // program to read.
  const Result r = RunProgram("-o labels.pdf -", "PRINT");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Exists("labels.pdf"));
}

TEST_F(Program, EmptyStreamGivesOneBlankPageAndSaysSo) {
  Put("EMPTY", "");
  const Result r = RunProgram("EMPTY");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "pronset4-preview: EMPTY is empty: one blank page\n");
  // The page count is looked for in the raw bytes of the PDF, so the page tree has to be written
  // uncompressed for this to match.
  EXPECT_NE(ReadAll(Path("EMPTY.pdf")).find("/Count 1"), std::string::npos);
}

TEST_F(Program, HelpAndVersion) {
  const Result help = RunProgram("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: pronset4-preview [options] FILE\n", 0), 0u);
  EXPECT_EQ(help.err, "");
  const Result version = RunProgram("--version");
  EXPECT_EQ(version.code, 0);
  // The expected version comes from the suite's own function, so a new release needs no change
  // here.
  EXPECT_EQ(version.out, std::string("pronset4-preview ") + host::SuiteVersion() + "\n");
}

TEST_F(Program, WritesThePdfToStandardOutput) {
  Put("PRINT", CurrentLabelStream(1, false, 1));
  // The option stands after the file name here, so the order of the two must not matter to the
  // program.
  const Result r = RunProgram("PRINT -o -");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("%PDF-", 0), 0u);
  EXPECT_NE(r.out.find("%%EOF"), std::string::npos) << "the whole document";
  EXPECT_EQ(Files(), (std::vector<std::string>{"PRINT"})) << "and no file named -";
}

TEST_F(Program, RendersThePagesThereAreOfARangePastTheEnd) {
  Put("LIST", NameListStream(120));  // three pages
  // A range that overlaps the document is cut to it: 2-5 of three pages becomes 2-3, with a note
  // and exit code 0. A range wholly outside is an error instead, as "pages_outside_the_document"
  // in the Failures table shows.
  const Result r = RunProgram("--png pics --pages 2-5 --dpi 20 LIST");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "pronset4-preview: --pages 2-5: LIST has 3 pages, rendered 2-3\n");
  EXPECT_EQ(Files("pics"), (std::vector<std::string>{"page-0002.png", "page-0003.png"}));
}

// Files that are plainly no printer stream are refused unless forced.
TEST_F(Program, RefusesWhatIsNoPrinterStream) {
  Put("ls", ReadAll("/bin/ls"));
  Put("binary", std::string(3000, '\x01') + "text");
  // ESC K takes a two-byte count, low byte first: 0 + 16 * 256 = 4096, just the number of zero
  // bytes that follow. The length 4 is passed because the sequence itself holds a zero byte, at
  // which a plain literal would end.
  Put("logo", CurrentLabelStream(1, false, 1) + std::string("\x1bK\x00\x10", 4) + std::string(4096, '\0'));
  const Result ls = RunProgram("ls");
  EXPECT_EQ(ls.code, 1);
  EXPECT_EQ(ls.err, "pronset4-preview: ls is no printer stream but a program (ELF) (--force renders it)\n");
  EXPECT_FALSE(Exists("ls.pdf"));
  const Result binary = RunProgram("binary");
  EXPECT_EQ(binary.err, "pronset4-preview: binary is no printer stream but binary data (--force renders it)\n");
  const Result forced = RunProgram("--force binary");
  EXPECT_EQ(forced.code, 0) << forced.err;
  EXPECT_TRUE(Exists("binary.pdf"));
  const Result logo = RunProgram("logo");
  EXPECT_EQ(logo.code, 0) << "bit image data is no binary garbage: " << logo.err;
}

// One row of the Warnings table. PrintTo makes a failure show the short name in place of the raw
// bytes of the stream.
struct WarningCase {
  const char* name;
  std::string stream;
  std::string message;
  friend void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }
};

class Warnings : public testing::TestWithParam<WarningCase> {};

// The warnings tell of streams that can still be rendered, so the PDF must be there and the code
// 0. Comparing the whole of standard error also rules out a second line.
TEST_P(Warnings, SayOneLineAndKeepTheExitCode) {
  Folder p;
  p.Put("IN", GetParam().stream);
  const Result r = p.RunProgram("IN");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, GetParam().message + "\n");
  EXPECT_TRUE(p.Exists("IN.pdf"));
}

// The blank case has 2000 blanks, a form feed and 100 more blanks: two pages without ink, and both
// are counted. The row names become parts of test names, which is why they hold just letters and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Warnings,
    testing::Values(WarningCase{"cut_off_sequence", "label\r\n\x1bW",
                                "pronset4-preview: IN ends inside a control sequence, which was left off"},
                    WarningCase{"cut_off_bit_image", "label\x1bK\x40\x00\xff\xff",
                                "pronset4-preview: IN ends inside a control sequence, which was left off"},
                    WarningCase{"only_blank_pages", std::string(2000, ' ') + "\f" + std::string(100, ' '),
                                "pronset4-preview: IN prints nothing: 2 blank pages"}),
    [](const auto& test) { return std::string(test.param.name); });

// With one line to a page, 10001 form feeds make 10001 pages, one above the limit. The tiny
// resolution keeps that many pictures affordable.
TEST_F(Program, RefusesMoreThanTenThousandPicturesUnlessForced) {
  Put("FEEDS", std::string(10001, '\f'));
  const Result r = RunProgram("--png pics --dpi 10 --lines 1 --force FEEDS");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err,
            "pronset4-preview: FEEDS prints nothing: 10001 blank pages\n"
            "pronset4-preview: wrote 10001 pictures (more than 10000)\n");
  // Clears the forced run's pictures, so that the last check sees what the refused run alone
  // leaves.
  std::system(("rm -rf '" + Path("pics") + "'").c_str());
  const Result refused = RunProgram("--png pics --dpi 10 --lines 1 FEEDS");
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.err, "pronset4-preview: more than 10000 pictures: stopped (--force writes them all)\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"FEEDS"})) << "the pictures written are removed";
}

// The text of a PDF, through pdftotext.
std::string TextOf(const std::string& pdf) {
  // The final "-" sends the text to standard output, where the pipe picks it up. If pdftotext
  // cannot run, the text comes back empty and the checks for shown words fail.
  const std::string command = "pdftotext -layout '" + pdf + "' -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

// The label program's reset, with which every job begins.
const std::string kReset("\x1b@\x18\x1b-\x00\x14\x1bW\x00", 10);

// Four resets give four jobs. The extra ESC @ before "first" must not count as a fifth start, or
// "--job 2" would show "first" and the last message would speak of 5 jobs.
TEST_F(Program, RendersTheJobsAskedFor) {
  // Draft labels send ESC @ again as their font: that starts no job.
  Put("PORT", kReset + "\x1b@first\r\n" + kReset + "second\r\n" + kReset + "third\r\n" + kReset + "fourth\r\n");
  struct {
    std::string job;
    std::vector<std::string> shown, hidden;
  } cases[] = {{"2", {"second"}, {"first", "third"}},
               {"2-3", {"second", "third"}, {"first", "fourth"}},
               {"last", {"fourth"}, {"first", "third"}},
               {"1", {"first"}, {"second"}}};
  for (const auto& c : cases) {
    const Result r = RunProgram("--job " + c.job + " -o out.pdf PORT");
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string text = TextOf(Path("out.pdf"));
    for (const std::string& word : c.shown) EXPECT_NE(text.find(word), std::string::npos) << c.job << ": " << word;
    for (const std::string& word : c.hidden) EXPECT_EQ(text.find(word), std::string::npos) << c.job << ": " << word;
    // The first word must open the text: a job picked from the middle may not keep the space that
    // the jobs before it took up.
    EXPECT_EQ(text.rfind(c.shown[0], 0), 0u) << "job " << c.job << " starts at the top of the page";
  }
  const Result beyond = RunProgram("--job 5 -o out.pdf PORT");
  EXPECT_EQ(beyond.code, 1);
  EXPECT_EQ(beyond.err, "pronset4-preview: --job 5: PORT has 4 jobs\n");
}

// Starts the program in `dir` with `arguments`, its standard error into
// err.txt, with the signals' default actions (a shell's background job
// would ignore SIGINT); returns its process id.
pid_t StartProgram(const std::string& dir, const std::vector<std::string>& arguments) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The change of folder happens in the child alone; the test process stays where it is.
  posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (dir + "/err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without this flag the set of default signals above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> words{PREVIEW_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // Pointers are taken after the last word is in place, since a growing vector may move its
  // strings. `words` has to live until posix_spawn returns, and the list must end with a null
  // pointer.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, PREVIEW_BINARY, &files, &attributes, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

// Whether a path matches `pattern` (a glob).
bool Matches(const std::string& pattern) {
  glob_t found{};
  // glob reports "no match" as a non-zero result, so a missing file and a failed search both count
  // as false. `found` starts zeroed, so globfree has nothing to free if glob stored nothing.
  const bool any = glob(pattern.c_str(), 0, nullptr, &found) == 0 && found.gl_pathc > 0;
  globfree(&found);
  return any;
}

// A run stopped by a signal once it has made its unfinished output (a path
// matching `made` shows): the exit code a shell expects, one line, and
// nothing left behind.
TEST_F(Program, AStopBySignalRemovesTheUnfinishedOutput) {
  std::string lines;
  // The stream is this long so that the run is still writing when the signal arrives.
  for (int i = 0; i < 400000; ++i) lines += "line " + std::to_string(i) + "\r\n";
  Put("BIG", lines);
  // The `made` patterns name unfinished output: a PDF grows under its final name plus a suffix,
  // pictures in a hidden folder inside the target. Waiting for page 2 shows that page 1 has been
  // dealt with and the work is under way.
  struct {
    int signal;
    const char* name;
    std::vector<std::string> arguments;
    std::string made;
  } cases[] = {{SIGTERM, "SIGTERM", {"-o", "out.pdf", "BIG"}, "out.pdf.*"},
               {SIGINT, "SIGINT", {"--png", "pics", "--dpi", "20", "BIG"}, "pics/.pronset4-preview-*/page-0002.png"},
               {SIGHUP,
                "SIGHUP",
                {"--png", "pics", "--dpi", "20", "-o", "out.pdf", "BIG"},
                "pics/.pronset4-preview-*/page-0002.png"}};
  for (const auto& c : cases) {
    const pid_t pid = StartProgram(dir_, c.arguments);
    ASSERT_GT(pid, 0);
    // Polls every 5 ms, 2000 times at most, so about 10 seconds before the check below reports
    // that no output appeared.
    for (int i = 0; i < 2000 && !Matches(Path(c.made)); ++i) usleep(5000);
    EXPECT_TRUE(Matches(Path(c.made))) << c.name << ": the run made its output";
    usleep(50000);
    kill(pid, c.signal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The program has to catch the signal, clean up and exit by itself; death by the signal's
    // default action would make this false. SIGTERM is 15, so its exit code is 128 + 15 = 143.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << c.name;
    EXPECT_EQ(ReadAll(Path("err.txt")),
              std::string("pronset4-preview: stopped by ") + c.name + "; unfinished output removed\n");
    // The error file is the test's own, so it goes before the folder is compared. The pics folder
    // is not expected either: a run that made it must remove it.
    std::remove(Path("err.txt").c_str());
    EXPECT_EQ(Files(), (std::vector<std::string>{"BIG"})) << c.name << ": nothing left of the run";
  }
}

// Writes that fail (here past the file size limit) tell the cause in one
// line and leave nothing, PDF and pictures alike.
TEST_F(Program, AFailedWriteTellsItsCauseAndLeavesNothing) {
  Put("LIST", NameListStream(120));
  struct {
    std::string arguments, message;
  } cases[] = {{"-o out.pdf", "pronset4-preview: cannot write out.pdf: File too large\n"},
               {"--png pics", "pronset4-preview: cannot write pics/page-0001.png: File too large\n"}};
  for (const auto& c : cases) {
    // The limit is set in the shell of this one run and inherited by the program, so later runs
    // are not bound by it. The messages must name the path the user asked for, even where the
    // bytes went to a temporary name.
    const Result r = RunProgram(c.arguments + " LIST", "", "ulimit -f 4 && ");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(Files(), (std::vector<std::string>{"LIST"}));
  }
}

// Where pdftotext finds the first word of a PDF: xMin and yMin in points.
std::pair<double, double> FirstWordAt(const std::string& pdf) {
  // -bbox lists each word with its corners as attributes, and grep keeps the first such line.
  const std::string command = "pdftotext -bbox '" + pdf + "' - | grep -m1 '<word'";
  std::string line(512, '\0');
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr || std::fgets(line.data(), static_cast<int>(line.size()), pipe) == nullptr) line.clear();
  if (pipe != nullptr) pclose(pipe);
  // Finds the key and reads the number behind it: in xMin="36.5" atof starts after the quote and
  // stops at the next. A missing key gives -1000; if both files lack it, the difference is 0,
  // which matches none of the expected shifts.
  const auto number = [&](const char* key) {
    const std::size_t at = line.find(key);
    return at == std::string::npos ? -1000.0 : std::atof(line.c_str() + at + std::strlen(key));
  };
  return {number("xMin=\""), number("yMin=\"")};
}

// Compares positions with an unmoved PDF, so the page's own margins cancel out. A bare number
// means millimetres: 10 gives 10 * 72 / 25.4 = 28.35 points, while 0.25in gives 18. Negative
// values move left, and both "--top 2" and "--top=2" forms must work.
TEST_F(Program, TopAndLeftMoveThePageImage) {
  Put("PRINT", CurrentLabelStream(1, false, 1));
  ASSERT_EQ(RunProgram("PRINT -o plain.pdf").code, 0);
  ASSERT_EQ(RunProgram("PRINT -o moved.pdf --left 10 --top 0.25in").code, 0);
  ASSERT_EQ(RunProgram("PRINT -o back.pdf --left -4mm --top=2").code, 0);
  const auto plain = FirstWordAt(Path("plain.pdf")), moved = FirstWordAt(Path("moved.pdf")),
             back = FirstWordAt(Path("back.pdf"));
  EXPECT_NEAR(moved.first - plain.first, 10 * 72 / 25.4, 0.05);
  EXPECT_NEAR(moved.second - plain.second, 18, 0.05);
  EXPECT_NEAR(back.first - plain.first, -4 * 72 / 25.4, 0.05);
  EXPECT_NEAR(back.second - plain.second, 2 * 72 / 25.4, 0.05);
}

struct FailureCase {
  const char* name;
  std::string arguments;
  int code;
  std::string message;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class Failures : public testing::TestWithParam<FailureCase> {};

// Checks the input too, because two rows name it as the output: opening it for writing before
// noticing that would empty it.
TEST_P(Failures, SayWhatWentWrongAndLeaveNoOutput) {
  Folder p;
  p.Put("PRINT", CurrentLabelStream(1, false, 2));
  const Result r = p.RunProgram(GetParam().arguments);
  EXPECT_EQ(r.code, GetParam().code);
  EXPECT_EQ(r.err, GetParam().message + "\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(p.Files(), std::vector<std::string>{"PRINT"}) << "no output file, whole or in part";
  EXPECT_EQ(ReadAll(p.Path("PRINT")), CurrentLabelStream(1, false, 2)) << "the input is as it was";
}

// Exit code 1 is for work that could not be done, 2 for a command line that could not be
// understood; the latter messages point to --help. The "./PRINT" row shows that comparing the two
// names as text is not enough.
INSTANTIATE_TEST_SUITE_P(
    Table, Failures,
    testing::Values(
        FailureCase{"missing_input", "NOSUCH", 1, "pronset4-preview: cannot read NOSUCH: No such file or directory"},
        FailureCase{"input_is_a_folder", "-o x.pdf .", 1, "pronset4-preview: cannot read .: Is a directory"},
        FailureCase{"output_folder_missing", "-o no/such/x.pdf PRINT", 1,
                    "pronset4-preview: cannot write no/such/x.pdf: No such file or directory"},
        FailureCase{"pages_outside_the_document", "--pages 2-3 PRINT", 1,
                    "pronset4-preview: --pages 2-3: PRINT has 1 page"},
        FailureCase{"output_is_the_input", "PRINT -o PRINT", 1, "pronset4-preview: cannot write PRINT: is the input"},
        FailureCase{"output_is_the_input_by_another_name", "PRINT -o ./PRINT", 1,
                    "pronset4-preview: cannot write ./PRINT: is the input"},
        FailureCase{"unknown_option", "--colour PRINT", 2, "pronset4-preview: unknown option '--colour' (see --help)"},
        FailureCase{"bad_value", "--paper legal PRINT", 2,
                    "pronset4-preview: --paper wants letter, a4 or fanfold, not 'legal' (see --help)"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace preview_tests
