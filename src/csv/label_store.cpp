#include "csv/label_store.h"

#include <fstream>
#include <iterator>

#include "labelfile/label_format.h"

namespace pronset::csv {

std::string DirectoryFileBytes(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& line : DirectoryFileLines(entries)) bytes += line + "\r\n";
  return bytes;
}

std::optional<std::string> ReadFileBytes(host::DosFiles& files, const std::string& name) {
  const auto diskName = files.Resolve(name);
  if (!diskName || !files.FileExists(name)) return std::nullopt;
  std::ifstream in(files.Directory() + "/" + *diskName, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteJournal::Write(const std::string& name, const std::string& bytes, bool replacing) {
  std::optional<std::string> before;
  if (replacing && files_.FileExists(name)) {
    before = ReadFileBytes(files_, name);
    if (!before) return false;  // what it held could not be put back
  }
  if (!files_.WriteFile(name, bytes)) return false;
  done_.push_back(Done{name, std::move(before)});
  return true;
}

std::vector<std::string> WriteJournal::Undo() {
  std::vector<std::string> failed;
  for (auto done = done_.rbegin(); done != done_.rend(); ++done) {
    const bool undone = done->before ? files_.WriteFile(done->name, *done->before) : files_.DeleteFile(done->name);
    if (!undone) failed.push_back(done->name);
  }
  done_.clear();
  return failed;
}

}  // namespace pronset::csv
