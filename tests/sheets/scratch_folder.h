#pragma once
// A fresh folder for one test, removed afterwards, with label files and
// other files put into it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sheets_tests {

class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/sheets-test-XXXXXX";
    if (mkdtemp(name) != nullptr) dir_ = name;
  }
  ~ScratchFolder() {
    if (!dir_.empty()) std::system(("chmod -R u+w '" + dir_ + "' 2>/dev/null; rm -rf '" + dir_ + "'").c_str());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // A label file as the label program writes it: five lines ending in CR LF.
  void PutLabel(const std::string& name, std::vector<std::string> lines) const {
    lines.resize(5);
    std::string bytes;
    for (const std::string& line : lines) bytes += (line.empty() ? " " : line) + "\r\n";
    Put(name, bytes);
  }
  bool Exists(const std::string& name) const {
    struct stat info {};
    return stat(Path(name).c_str(), &info) == 0;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string dir_;
};

}  // namespace sheets_tests
