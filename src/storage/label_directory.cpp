/*
 * Rebuilds the label directory from disk, stores it in "LABEL.DAT" and shows it. ScanLabelFiles
 * drives the sequence: it forms the search pattern, BuildDirectory fills p.LabelDirectory,
 * WriteDirectoryFile saves that record, and the outcome of the write picks the source for the
 * listing. The steps share the one record, so it must be filled before it is written.
 */
#include "storage/label_directory.h"

#include <algorithm>

#include "listing/listing.h"
#include "screen/colours.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "storage/file_names.h"

namespace pronset {

// The table holds the empty first entry and every label file a directory may hold.
static_assert(kDirectoryEntries == kMostLabelFiles + 1);

namespace {

constexpr std::size_t kLongestPattern = 15;
constexpr const char* kDirectoryWriteFailed = "NO SAVE: LABEL.DAT Could Not Be Written !";

// Only the low byte is compared, so count 257 is looked up as 1 and gives a dot again.
bool IsProgressCount(int count) {
  return std::find(ProgressCounts.begin(), ProgressCounts.end(), count & 0xFF) != ProgressCounts.end();
}

void WriteProgressDot(Program& p) {
  LowClick(p);
  LowClick(p);
  p.host.console.Write(".");
  LowClick(p);
  LowClick(p);
}

void BuildDirectory(Program& p, const std::string& pattern) {
  host::TextConsole& console = p.host.console;
  ActivateWindow(p, p.Windows.ListWindow);
  HideMouse(p);
  console.ClearWindow();
  console.GotoXY(7, 8);
  console.Write("Loading LABEL.DAT File...");
  console.GotoXY(4, 10);
  console.Write("Sorting");
  // The callback turns the mouse back on after the HideMouse above; until the first count is
  // reported it stays hidden.
  ScanDirectory(p.host.files, pattern, p.LabelDirectory, [&p](int count) {
    if (IsProgressCount(count)) WriteProgressDot(p);
    ShowMouse(p);
  });
}

}  // namespace

std::string FindFirstName(Program& p, const std::string& pattern) { return FindFirstName(p.host.files, pattern); }

std::string FindNextName(Program& p) { return FindNextName(p.host.files); }

void ScanLabelFiles(Program& p) {
  LowClick(p);
  ClearMessageLine(p);
  SelectPanel(p, p.Windows.ListWindow, kNoticePair);
  p.host.console.ClearWindow();
  // The five characters of "*.LAB" leave room for a prefix of ten before the cut at fifteen.
  const std::string pattern = (p.LabelDirectory.NamePrefix + "*.LAB").substr(0, kLongestPattern);
  BuildDirectory(p, pattern);
  // When "LABEL.DAT" could not be written, the old one would list other
  // names: the listing shows the directory just built.
  const bool written = WriteDirectoryFile(p);
  ShowListing(p, written ? ListingSource::DirectoryFile : ListingSource::Memory);
}

bool WriteDirectoryFile(Program& p) {
  const LabelDirectoryRecord& d = p.LabelDirectory;
  // Index 0 is skipped: the span starts at index 1 and runs for Count entries.
  const std::span<const std::string> entries(d.Names.data() + 1, static_cast<std::size_t>(d.Count));
  if (p.host.files.WriteTextLines(kDirectoryFile, DirectoryFileLines(entries))) return true;
  ShowMessage(p, kDirectoryWriteFailed, kWarningPair, 17);
  ErrorTone(p);
  Pause(p, 2600);
  return false;
}

void ReadDirectoryFile(Program& p) { ReadDirectoryFile(p.host.files, p.LabelDirectory); }

}  // namespace pronset
