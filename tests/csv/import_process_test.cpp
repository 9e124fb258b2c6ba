// The real pronset4-csv under what happens to real runs: killed at any
// step, a system call failing half way, two imports started at once. The
// kills and faults are strace's, injected into the running program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the child
// gets the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// How a run ended. An exit code of -1 together with signal 0 means that it never started.
struct Outcome {
  int exitCode = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string errors;
};

// Reads in binary, so CR LF and control bytes stay as they are. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch directory holding the label directory "labels" and the list.
struct Scratch {
  Scratch() {
    // mkdtemp writes the final name over the X's, so it needs a buffer it may change.
    std::string pattern = (fs::temp_directory_path() / "pronset-csv-runs-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    fs::create_directory(Labels());
  }
  ~Scratch() {
    // With an error code remove_all does not throw on a file it cannot remove, which must not
    // happen in a destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path Labels() const { return root / "labels"; }
  void Put(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before a program is started.
    std::ofstream(Labels() / name, std::ios::binary) << bytes;
  }
  // Every entry of the label directory, hidden ones too, with its bytes.
  std::map<std::string, std::string> Snapshot() const {
    // The map sorts by name, so two snapshots compare equal whatever order the directory is read
    // in. A temporary file left behind makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(Labels())) {
      files[entry.path().filename().string()] = ReadAll(entry.path());
    }
    return files;
  }
  // Runs `args` (the program, or strace and the program) in the label
  // directory; standard error is kept.
  Outcome Start(const std::vector<std::string>& args, const std::string& tag = "run") const {
    return Wait(Spawn(args, tag), tag);
  }
  // Starts `args` as Start does; its pid, 0 when it could not start.
  pid_t Spawn(const std::vector<std::string>& args, const std::string& tag) const {
    // The tag keeps runs that overlap from writing to the same file. The file lies beside the
    // label directory, not in it, so it never shows in a snapshot.
    const fs::path errors = root / ("errors." + tag);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Changes the directory of the child alone. The test process must stay where it is, since two
    // threads may be starting programs at once.
    posix_spawn_file_actions_addchdir_np(&actions, Labels().c_str());
    std::vector<char*> argv;
    // These pointers borrow from args, which outlives the spawn call; the null pointer added below
    // ends the list.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH, which the bare name "strace" needs. It returns an error number, not -1, when
    // it fails.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  // Takes the pid and the tag that were given to Spawn; the tag finds the right error file.
  Outcome Wait(pid_t pid, const std::string& tag) const {
    Outcome run;
    // waitpid with 0 would wait for any child in the process group, perhaps one of another run.
    if (pid == 0) return run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.errors = ReadAll(root / ("errors." + tag));
    return run;
  }
  fs::path root;
};

// strace and its arguments, then the program's: `injection` goes into the
// system calls `calls` that act on the label directory `directory` (so the
// counts leave out the loading of the program). LeakSanitizer cannot run
// under strace, so a sanitized program runs without it there.
std::vector<std::string> Traced(const fs::path& directory, const std::string& calls, const std::string& injection,
                                const std::vector<std::string>& args) {
  // Null when the variable is not set, hence the empty string in its place below.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // strace's own output goes to /dev/null, so standard error holds just the program's messages.
  // The path is made canonical because strace compares resolved paths. The added ASan option comes
  // last so that it overrides one already set. With "linkat" and "signal=KILL:when=3" the last
  // option reads inject=linkat:signal=KILL:when=3, which kills the program at its third linkat.
  std::vector<std::string> all = {"strace",  "-f",
                                  "-o",      "/dev/null",
                                  "-P",      fs::canonical(directory).string(),
                                  "-E",      std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0",
                                  "-e",      "trace=" + calls,
                                  "-e",      "inject=" + calls + ":" + injection,
                                  CSV_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

std::vector<std::string> Csv(const std::vector<std::string>& args) {
  std::vector<std::string> all = {CSV_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

// Traces a trivial command instead of looking for the program file, because strace may be
// installed where tracing is forbidden, as in some containers.
bool HaveStrace() { return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0; }

// A directory with a label to replace, one to keep and LABEL.DAT.
void PutOldLabels(const Scratch& s) {
  s.Put("SMITH.LAB", "Old Smith\r\n");
  s.Put("KEPT.LAB", "Kept\r\n");
  // The first number is one more than the count of labels: 3 for two files.
  s.Put("LABEL.DAT", "3\r\n\r\nKEPT.LAB\r\nSMITH.LAB\r\n");
  // Smith replaces a file, Jones and Adams are new. The list lies outside the label directory and
  // so stays out of the snapshots.
  std::ofstream(s.root / "list.csv") << "Smith,new\nJones,1 Low Road\nAdams,2 High Street\n";
}

// The path is relative to the label directory, where Start runs the program.
const std::vector<std::string> kImport = {"import", "--replace", "../list.csv"};

TEST(ImportProcess, KilledAtAnyStepTheNextRunLeavesTheOldDirectoryOrTheWholeImport) {
  if (!HaveStrace()) GTEST_SKIP() << "strace cannot trace here";
  // An undisturbed import gives the two states that are allowed after a kill: before and after.
  Scratch whole;
  PutOldLabels(whole);
  const auto before = whole.Snapshot();
  ASSERT_EQ(whole.Start(Csv(kImport)).exitCode, 0);
  const auto after = whole.Snapshot();
  // If the import changed nothing, the comparisons below would hold whatever happened.
  ASSERT_NE(after, before);

  int undone = 0;
  for (const char* call : {"openat", "write", "close", "fstat", "syncfs", "linkat", "renameat", "renameat2", "unlinkat",
                           "fsync", "getdents64"}) {
    // Kills at the first such call, then at the second, and so on, each time in a fresh directory.
    // There is no upper count here; the loop ends when the program gets through.
    for (int step = 1;; ++step) {
      Scratch s;
      PutOldLabels(s);
      const Outcome killed = s.Start(Traced(s.Labels(), call, "signal=KILL:when=" + std::to_string(step), kImport));
      // strace ends itself with the signal that ended the program, so no signal means that fewer
      // than step calls of this kind were made. Such a run is a complete import and must look like
      // one.
      if (killed.signal == 0) {
        EXPECT_EQ(killed.exitCode, 0) << call << " " << step << ": " << killed.errors;
        EXPECT_EQ(s.Snapshot(), after) << call << " " << step;
        break;
      }
      // An export is enough to clean up after the killed import; the recovery does not need
      // another import.
      const Outcome next = s.Start(Csv({"export", "-o", "-"}));
      ASSERT_EQ(next.exitCode, 0) << call << " " << step << ": " << next.errors;
      const auto now = s.Snapshot();
      // The snapshots include hidden files, so a journal or temporary file left over fails here as
      // well as a half-written import.
      EXPECT_TRUE(now == before || now == after) << "killed at " << call << " " << step << ": " << next.errors;
      if (next.errors.find("an import that did not finish was undone") != std::string::npos) {
        EXPECT_EQ(now, before) << call << " " << step;
        ++undone;
      }
      // Stops the search if the program should go on making more such calls than expected.
      ASSERT_LT(step, 200) << call;
    }
  }
  // Guards against a test that passes without the recovery ever having run.
  EXPECT_GT(undone, 5) << "kills after the journal was written are undone and reported";
}

TEST(ImportProcess, ASystemCallFailingHalfWayLeavesNothingAndNamesTheCause) {
  if (!HaveStrace()) GTEST_SKIP() << "strace cannot trace here";
  struct Fault {
    const char* call;
    const char* error;
    const char* message;
  };
  // New names are put in place in row order, so the second renameat2 is for Adams and JONES.LAB is
  // already there when it fails: it has to be taken away again. linkat fails at each call and
  // strikes SMITH.LAB, the file to be replaced.
  for (const Fault& fault : {Fault{"renameat2", "ENOSPC:when=2", "ADAMS.LAB: could not be written: no space left"},
                             Fault{"linkat", "EACCES", "SMITH.LAB: could not be written: permission denied"}}) {
    Scratch s;
    PutOldLabels(s);
    const auto before = s.Snapshot();
    const Outcome run = s.Start(Traced(s.Labels(), fault.call, std::string("error=") + fault.error, kImport));
    EXPECT_EQ(run.exitCode, 1) << fault.call;
    // Compares the whole error output, so a second message or a half success would be noticed.
    EXPECT_EQ(run.errors, "pronset4-csv: " + std::string(fault.message) + "; nothing written\n") << fault.call;
    EXPECT_EQ(s.Snapshot(), before) << fault.call;
  }
}

TEST(ImportProcess, WhereTheFileSystemLacksRenameat2ALinkAndAnUnlinkDoTheSame) {
  if (!HaveStrace()) GTEST_SKIP() << "strace cannot trace here";
  Scratch whole, linked;
  PutOldLabels(whole);
  PutOldLabels(linked);
  ASSERT_EQ(whole.Start(Csv(kImport)).exitCode, 0);
  // EINVAL is what renameat2 returns where the file system does not know a flag it is given. It is
  // injected into each call, so no new name can be placed that way.
  const Outcome run = linked.Start(Traced(linked.Labels(), "renameat2", "error=EINVAL", kImport));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(linked.Snapshot(), whole.Snapshot());
}

TEST(ImportProcess, ANameTakenAfterTheScanIsNeverReplaced) {
  if (!HaveStrace()) GTEST_SKIP() << "strace cannot trace here";
  Scratch s;
  PutOldLabels(s);
  // The first new name is put in place a second late: JONES.LAB appears
  // meanwhile, as when the label program saves a label of that name.
  const pid_t pid = s.Spawn(Traced(s.Labels(), "renameat2", "delay_enter=1000000:when=1", kImport), "late");
  ASSERT_NE(pid, 0);
  // Waits up to 5 seconds, in steps of 10 ms, for the journal. It is written before the first name
  // is put in place, so once it is there the scan is over and the delayed call is still to come.
  for (int wait = 0; wait < 500 && !fs::exists(s.Labels() / ".pronset4-csv.journal"); ++wait) ::usleep(10000);
  s.Put("JONES.LAB", "Saved meanwhile\r\n");
  const Outcome run = s.Wait(pid, "late");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadAll(s.Labels() / "JONES.LAB"), "Saved meanwhile\r\n");
  // The row is not lost and the saved label is not touched: Jones gets the next free number.
  EXPECT_EQ(ReadAll(s.Labels() / "JONES2.LAB"), "Jones\r\n1 Low Road\r\n \r\n \r\n \r\n");
  EXPECT_NE(run.errors.find("row 2: JONES2.LAB: name JONES.LAB taken meanwhile, named JONES2.LAB\n"), std::string::npos)
      << run.errors;
}

TEST(ImportProcess, TwoImportsAtOnceEachKeepEveryRow) {
  Scratch s;
  std::set<std::string> expected;
  for (const char* list : {"a", "b"}) {
    std::ofstream out(s.root / (std::string(list) + ".csv"));
    // Twice 400 rows make 800 labels, below the 899 a directory holds. Both lists have rows "Row
    // 1" to "Row 400" and so ask for the same file names, while the second line keeps the contents
    // apart.
    for (int row = 1; row <= 400; ++row) {
      out << "Row " << row << ",list " << list << "\n";
      expected.insert("Row " + std::to_string(row) + "\r\nlist " + list + "\r\n \r\n \r\n \r\n");
    }
  }
  Outcome runA, runB;
  // Each thread writes an Outcome of its own, and both are read only after the joins. The tags
  // keep the error files apart.
  std::thread first([&] { runA = s.Start(Csv({"import", "../a.csv"}), "a"); });
  std::thread second([&] { runB = s.Start(Csv({"import", "../b.csv"}), "b"); });
  first.join();
  second.join();
  for (const Outcome* run : {&runA, &runB}) {
    EXPECT_EQ(run->exitCode, 0) << run->errors;
    EXPECT_NE(run->errors.find("400 labels written"), std::string::npos) << run->errors;
  }
  std::set<std::string> found;
  for (const auto& [name, bytes] : s.Snapshot()) {
    // Passes over LABEL.DAT, which holds no label.
    if (!name.ends_with(".LAB")) continue;
    EXPECT_TRUE(expected.contains(bytes)) << name << " holds " << bytes;
    // insert reports false when the same text was found before, so a row written twice is caught
    // here and a row lost is caught by the comparison at the end.
    EXPECT_TRUE(found.insert(bytes).second) << "a second file holds " << bytes;
  }
  EXPECT_EQ(found, expected);
}

}  // namespace
