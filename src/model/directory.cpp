#include "model/directory.h"

#include <algorithm>
#include <utility>

#include "labelfile/label_format.h"

namespace pronset {

namespace {

std::string& Entry(LabelDirectoryRecord& d, int i) { return d.Names[static_cast<std::size_t>(i)]; }

// The first name from `name` on that is a label file's: a prefix cut short
// or holding a wildcard can match other extensions, never listed.
std::string SkipToLabelName(host::DosFiles& files, std::string name) {
  while (!name.empty() && !IsLabelFileName(name)) name = FindNextName(files);
  return name;
}

}  // namespace

std::span<const std::string> DirectoryLabels(const LabelDirectoryRecord& directory) {
  const int count = std::clamp(directory.Count, 1, kDirectoryEntries);
  return std::span<const std::string>(directory.Names).subspan(2, static_cast<std::size_t>(count - 1));
}

std::span<const std::string> ListedEntries(const LabelDirectoryRecord& directory) {
  const int count = std::clamp(directory.Count, 0, kDirectoryEntries);
  return std::span<const std::string>(directory.Names).subspan(1, static_cast<std::size_t>(count));
}

bool IsLabelFileName(const std::string& name) {
  const auto dosName = host::DosFiles::DosName(name);
  return dosName && dosName->ends_with(".LAB");
}

std::string FindFirstName(host::DosFiles& files, const std::string& pattern) {
  return files.FindFirst(pattern).substr(0, kLongestListedName);
}

std::string FindNextName(host::DosFiles& files) { return files.FindNext().substr(0, kLongestListedName); }

void ScanDirectory(host::DosFiles& files, const std::string& pattern, LabelDirectoryRecord& d,
                   const std::function<void(int count)>& beforeNext) {
  d.Count = 0;
  const std::string first = SkipToLabelName(files, FindFirstName(files, pattern));
  Entry(d, 1) = first;
  std::string name;
  do {
    beforeNext(d.Count);
    name = SkipToLabelName(files, FindNextName(files));
    if (d.Count == 0 && name != Entry(d, 1)) d.Count = 1;
    InsertName(d, name);
  } while (!first.empty() && !name.empty());
}

void InsertName(LabelDirectoryRecord& d, const std::string& name) {
  int at = 1;
  while (at <= d.Count && !NameBefore(name, Entry(d, at))) ++at;
  if (d.Count == kDirectoryEntries) {
    if (at > d.Count) return;  // greater than every name kept
    --d.Count;
  }
  for (int i = d.Count; i >= at; --i) Entry(d, i + 1) = std::move(Entry(d, i));
  Entry(d, at) = name;
  ++d.Count;
}

void ReadDirectoryFile(host::DosFiles& files, LabelDirectoryRecord& d) {
  const auto file = files.OpenText(kDirectoryFile);
  if (!file) return;
  host::TextReader& in = file->Reader();
  const host::NumberLine count = in.ReadNumberLine();
  const long wanted = count.status == host::NumberLine::Status::Value ? count.value : 1;
  const int entries = static_cast<int>(std::clamp<long>(wanted, 1, kDirectoryEntries));
  Entry(d, 1).clear();
  d.Count = 0;
  while (d.Count < entries && !in.AtEnd()) {
    ++d.Count;
    Entry(d, d.Count) = in.ReadLine(kLongestListedName);
  }
  if (d.Count == 0) d.Count = 1;
}

}  // namespace pronset
