// "LABEL.DAT" of any bytes: reading keeps the count and the names within
// the directory's bounds, a write of what was read reads back the same, and
// the listing shows it page by page, to a key or a click at any cell.
// The last two bytes of the input choose the keys and the click; the rest
// is the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "listing/listing.h"
#include "storage/label_directory.h"
#include "support/session.h"

namespace {

using fuzzing::Require;
using testing_support::Outcome;

std::vector<std::string> Names(const pronset::Program& p) {
  const auto& d = p.LabelDirectory;
  return {d.Names.begin() + 1, d.Names.begin() + 1 + d.Count};
}

void CheckReadAndWrite(testing_support::Session& s, const std::string& bytes) {
  pronset::Program& p = s.program;
  s.host.PutFile(pronset::kDirectoryFile, bytes);
  Require(s.Call([&] { pronset::ReadDirectoryFile(p); }) == Outcome::Returned, "reading returns");
  const int count = p.LabelDirectory.Count;
  Require(count >= 1 && count <= pronset::kDirectoryEntries, "the count stays within the directory");
  for (const std::string& name : Names(p)) {
    Require(name.size() <= pronset::kLongestListedName, "a name fits the listing");
    Require(name.find_first_of("\r\n\x1a") == std::string::npos, "no line end or Ctrl-Z inside a name");
  }
  const std::vector<std::string> read = Names(p);
  bool written = false;
  Require(s.Call([&] { written = pronset::WriteDirectoryFile(p); }) == Outcome::Returned, "writing returns");
  Require(written, "the directory file is written");
  p.LabelDirectory = pronset::LabelDirectoryRecord{};
  Require(s.Call([&] { pronset::ReadDirectoryFile(p); }) == Outcome::Returned, "reading again returns");
  Require(Names(p) == read, "the directory written reads back the same");
}

void CheckListing(std::uint8_t keys, std::uint8_t where, const std::string& bytes) {
  const bool mouse = (keys & 1) != 0;
  testing_support::Session s(mouse, false);
  s.Prepared();
  s.host.PutFile(pronset::kDirectoryFile, bytes);
  s.host.PutFile("SMITH.LAB", "John Smith\r\n");
  // Pages turned with a blank, then an Esc, a click or nothing.
  const int pages = (keys >> 1) & 31;
  for (int page = 0; page < pages; ++page) s.host.Press(" ");
  if ((keys & 0x40) != 0) s.host.Press("\x1b");
  if (mouse) {
    s.host.Click(1 + where % host::kScreenColumns, 1 + (where / 8) % host::kScreenRows,
                 (keys & 0x80) != 0 ? host::kRightButton : host::kLeftButton);
  }
  const Outcome outcome = s.Call([&] { pronset::ShowListing(s.program); });
  Require(outcome != Outcome::Ended, "the listing never ends the program");
  if (outcome != Outcome::Returned) return;  // a pick goes on to load a label
  const pronset::Program& p = s.program;
  Require(p.ListComplete, "a listing that returns is complete");
  Require(p.ListPageCount == pronset::PageCountFor(p.LabelDirectory.Count), "the page count fits the directory");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto keys = input.ConsumeIntegral<std::uint8_t>();
  const auto where = input.ConsumeIntegral<std::uint8_t>();
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  {
    testing_support::Session s(false, false);
    s.Prepared();
    CheckReadAndWrite(s, bytes);
  }
  CheckListing(keys, where, bytes);
  return 0;
}
