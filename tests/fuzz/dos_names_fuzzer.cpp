// DOS names and wildcards: a name of any bytes either names no file or has
// one DOS form, which is its own DOS form, fits eight plus three, and
// matches itself, the name it came from and the patterns that match
// everything; matching ignores the case of a to z; and a directory search
// reports only names of that form that match its pattern.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "host/dos_files.h"
#include "host/dos_wildcard.h"
#include "scratch_directory.h"

namespace {

using fuzzing::Require;
using host::DosFiles;
using host::MatchesDosPattern;

std::string Capitals(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string Smalls(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

void CheckDosForm(const std::string& name, const std::string& dos) {
  Require(DosFiles::DosName(dos) == dos, "a DOS name is its own DOS name");
  Require(dos.find_first_of("*?/\\", 0) == std::string::npos && dos.find('\0') == std::string::npos,
          "a DOS name holds no wildcard, no slash and no NUL");
  Require(dos == Capitals(dos), "a DOS name is in capitals");
  const std::size_t dot = dos.find('.');
  const std::size_t base = dot == std::string::npos ? dos.size() : dot;
  Require(base >= 1 && base <= 8, "the base has one to eight characters");
  if (dot != std::string::npos) {
    const std::size_t extension = dos.size() - dot - 1;
    Require(dos.find('.', dot + 1) == std::string::npos, "a DOS name has one dot at most");
    Require(extension >= 1 && extension <= 3, "an extension after a dot has one to three characters");
  }
  Require(DosFiles::DosName(Smalls(name)) == dos && DosFiles::DosName(Capitals(name)) == dos,
          "the DOS name does not depend on the case of a to z");
  Require(MatchesDosPattern(dos, dos), "a DOS name matches itself");
  Require(MatchesDosPattern(name, dos), "a DOS name matches the name it came from");
  Require(MatchesDosPattern("*.*", dos) && MatchesDosPattern("????????.???", dos), "*.* matches every name");
  // Blanks pad a field, so an extension of blanks is as good as none.
  const bool blankExtension = dot == std::string::npos || dos.find_first_not_of(' ', dot + 1) == std::string::npos;
  Require(MatchesDosPattern("*", dos) == blankExtension, "* matches the names without an extension");
}

// A working directory of a few files, made once for every run.
DosFiles& Directory() {
  static const fuzzing::ScratchDirectory directory;
  static DosFiles files = [] {
    const std::string& path = directory.Path();
    for (const char* name : {"SMITH.LAB", "jones.lab", "SETUP.DAT", "README", "A.B", "LONGNAMEFILE.TEXT"}) {
      std::ofstream(path + "/" + name) << "x\r\n";
    }
    std::filesystem::create_directory(path + "/SUB");
    return DosFiles(path);
  }();
  return files;
}

void CheckSearch(const std::string& pattern) {
  DosFiles& files = Directory();
  int found = 0;
  for (std::string name = files.FindFirst(pattern); !name.empty(); name = files.FindNext()) {
    Require(DosFiles::DosName(name) == name, "the search reports DOS names");
    Require(MatchesDosPattern(pattern, name), "the search reports names that match");
    Require(++found <= 8, "the search reports each name once");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string name = input.ConsumeRandomLengthString(64);
  const std::string pattern = input.ConsumeRemainingBytesAsString();
  if (const auto dos = DosFiles::DosName(name)) {
    CheckDosForm(name, *dos);
    Require(MatchesDosPattern(pattern, *dos) == MatchesDosPattern(Smalls(pattern), *dos) &&
                MatchesDosPattern(pattern, *dos) == MatchesDosPattern(Capitals(pattern), *dos),
            "matching does not depend on the case of a to z");
  }
  if (Directory().FileExists(name)) Require(DosFiles::DosName(name).has_value(), "only a DOS name names a file");
  CheckSearch(pattern);
  return 0;
}
