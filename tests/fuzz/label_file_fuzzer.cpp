// A label file of any bytes: the reading rules keep every line within a
// slot, loading it on the scripted host shows it and ends in the marker,
// and what a save of it writes loads back as the same label.
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "labelfile/label_format.h"
#include "storage/label_file.h"
#include "support/session.h"

namespace {

using fuzzing::Require;

constexpr const char* kFileName = "FUZZ.LAB";

// A slot as a save writes it: an empty slot becomes one blank.
std::string Saved(const std::string& line) { return line.empty() ? " " : line; }

void CheckReadingRules(const std::string& bytes) {
  std::stringbuf source(bytes);
  host::TextReader in(source);
  const std::vector<std::string> lines = pronset::ReadLabelFileLines(in, pronset::kLastStoredLine);
  Require(lines.size() <= static_cast<std::size_t>(pronset::kLastStoredLine), "no more lines than asked for");
  for (const std::string& line : lines) {
    Require(line.size() <= pronset::kFileLineKept, "a line fits its slot");
    Require(line.find_first_of("\r\n\x1a") == std::string::npos, "no line end or Ctrl-Z inside a line");
  }

  std::array<std::string, pronset::kLabelLines> first{};
  for (std::size_t i = 0; i < first.size() && i < lines.size(); ++i) first[i] = lines[i];
  std::stringbuf written(pronset::LabelFileBytes(std::span<const std::string, pronset::kLabelLines>(first)));
  host::TextReader again(written);
  const std::vector<std::string> reread = pronset::ReadLabelFileLines(again, pronset::kLabelLines);
  Require(reread.size() == pronset::kLabelLines, "a written label file holds five lines");
  for (std::size_t i = 0; i < first.size(); ++i) Require(reread[i] == Saved(first[i]), "written lines read back");
}

std::array<std::string, pronset::kLabelLines> SlotsOneToFive(const pronset::Program& p) {
  std::array<std::string, pronset::kLabelLines> slots;
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = Saved(p.CurrentLabel.Lines[i + 1]);
  return slots;
}

void CheckLoad(const std::string& bytes) {
  testing_support::Session s(false, false);
  s.Prepared();
  pronset::Program& p = s.program;
  s.host.PutFile(kFileName, bytes);
  Require(pronset::OpenLabelFile(p, kFileName), "the label file opens");
  bool loaded = false;
  Require(s.Call([&] { loaded = pronset::LoadLabel(p); }) == testing_support::Outcome::Returned,
          "a load returns to its caller");
  Require(loaded && p.CurrentLabel.Present && !p.CurrentLabel.Changed, "an open file loads");
  int marker = 0;
  for (int slot = 1; slot < static_cast<int>(p.CurrentLabel.Lines.size()); ++slot) {
    if (p.CurrentLabel.Lines[static_cast<std::size_t>(slot)] == pronset::kEndMarker) {
      marker = slot;
      break;
    }
  }
  // A file line may read "EOF" itself; the marker is then the first of them.
  Require(marker >= 1 && marker <= pronset::kLastStoredLine + 1, "the slots end in the marker");

  const auto loadedSlots = SlotsOneToFive(p);
  p.CurrentLabel.FileName = kFileName;
  bool saved = false;
  Require(s.Call([&] { saved = pronset::SaveLabel(p); }) == testing_support::Outcome::Returned, "a save returns");
  Require(saved, "the label is saved");
  bool reloaded = false;
  Require(s.Call([&] { reloaded = pronset::ReloadLabel(p); }) == testing_support::Outcome::Returned,
          "a reload returns");
  Require(reloaded && SlotsOneToFive(p) == loadedSlots, "a saved label loads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzzing::AsText(data, size));
  CheckReadingRules(bytes);
  CheckLoad(bytes);
  return 0;
}
