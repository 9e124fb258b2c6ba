// The pronset4-preview program run as a user runs it: exit codes,
// messages, and the files it leaves.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/version.h"
#include "label_streams.h"

namespace preview_tests {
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

// A fresh working folder, removed afterwards, to run the program in.
class Folder {
 public:
  Folder() {
    char name[] = "/tmp/preview-run-XXXXXX";
    if (mkdtemp(name) != nullptr) dir_ = name;
  }
  ~Folder() {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  bool Exists(const std::string& name) const {
    struct stat info {};
    return stat(Path(name).c_str(), &info) == 0;
  }
  // The names in the folder, hidden ones too.
  std::vector<std::string> Files(const std::string& folder = "") const {
    std::vector<std::string> names;
    DIR* d = opendir(folder.empty() ? dir_.c_str() : Path(folder).c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    }
    if (d) closedir(d);
    std::sort(names.begin(), names.end());
    return names;
  }

  Result RunProgram(const std::string& arguments, const std::string& input = "") const {
    const std::string command = "cd '" + dir_ + "' && " + PREVIEW_BINARY + " " + arguments + " >out.txt 2>err.txt" +
                                (input.empty() ? "" : " <" + input);
    Result r;
    const int status = std::system(command.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(Path("out.txt"));
    r.err = ReadAll(Path("err.txt"));
    std::remove(Path("out.txt").c_str());
    std::remove(Path("err.txt").c_str());
    return r;
  }

  std::string dir_;
};

class Program : public testing::Test, public Folder {};

TEST_F(Program, WritesThePdfBesideTheStream) {
  Put("PRINT", CurrentLabelStream(1, false, 3));
  const Result r = RunProgram("PRINT");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadAll(Path("PRINT.pdf")).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Files(), (std::vector<std::string>{"PRINT", "PRINT.pdf"})) << "no temporary file is left";
}

TEST_F(Program, WritesPicturesOfThePagesAskedFor) {
  Put("LIST", NameListStream(120));
  const Result r = RunProgram("--png pics --pages 2-3 --dpi 40 LIST");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Files("pics"), (std::vector<std::string>{"page-0002.png", "page-0003.png"}));
  EXPECT_EQ(ReadAll(Path("pics/page-0002.png")).substr(1, 3), "PNG");
  EXPECT_FALSE(Exists("LIST.pdf")) << "pictures alone were asked for";
}

TEST_F(Program, ReadsStandardInput) {
  Put("PRINT", CurrentLabelStream(0, false, 1));
  const Result r = RunProgram("-o labels.pdf -", "PRINT");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Exists("labels.pdf"));
}

TEST_F(Program, EmptyStreamGivesOneBlankPageAndSaysSo) {
  Put("EMPTY", "");
  const Result r = RunProgram("EMPTY");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "pronset4-preview: EMPTY is empty: one blank page\n");
  EXPECT_NE(ReadAll(Path("EMPTY.pdf")).find("/Count 1"), std::string::npos);
}

TEST_F(Program, HelpAndVersion) {
  const Result help = RunProgram("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: pronset4-preview [options] FILE\n", 0), 0u);
  EXPECT_EQ(help.err, "");
  const Result version = RunProgram("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("pronset4-preview ") + host::SuiteVersion() + "\n");
}

struct FailureCase {
  const char* name;
  std::string arguments;
  int code;
  std::string message;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class Failures : public testing::TestWithParam<FailureCase> {};

TEST_P(Failures, SayWhatWentWrongAndLeaveNoOutput) {
  Folder p;
  p.Put("PRINT", CurrentLabelStream(1, false, 2));
  const Result r = p.RunProgram(GetParam().arguments);
  EXPECT_EQ(r.code, GetParam().code);
  EXPECT_EQ(r.err, GetParam().message + "\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(p.Files(), std::vector<std::string>{"PRINT"}) << "no output file, whole or in part";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Failures,
    testing::Values(
        FailureCase{"missing_input", "NOSUCH", 1, "pronset4-preview: cannot read NOSUCH: No such file or directory"},
        FailureCase{"input_is_a_folder", "-o x.pdf .", 1, "pronset4-preview: cannot read .: Is a directory"},
        FailureCase{"output_folder_missing", "-o no/such/x.pdf PRINT", 1,
                    "pronset4-preview: cannot write no/such/x.pdf: No such file or directory"},
        FailureCase{"pages_outside_the_document", "--pages 2-3 PRINT", 1,
                    "pronset4-preview: --pages 2-3: PRINT has 1 page"},
        FailureCase{"pages_outside_for_pictures", "--png pics --pages 1-2 PRINT", 1,
                    "pronset4-preview: --pages 1-2: PRINT has 1 page"},
        FailureCase{"unknown_option", "--colour PRINT", 2, "pronset4-preview: unknown option '--colour' (see --help)"},
        FailureCase{"bad_value", "--paper legal PRINT", 2,
                    "pronset4-preview: --paper wants letter, a4 or fanfold, not 'legal' (see --help)"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace preview_tests
