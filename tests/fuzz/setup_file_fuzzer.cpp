// SETUP.DAT of any bytes, as the setup program reads it: a file it reads is
// one it can save, and what it saves reads back as the same values and is
// saved again byte for byte; a file it refuses is left as it was.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "setup/setup_file.h"
#include "support/scripted_host.h"

namespace {

using fuzzing::Require;

bool operator==(const setup::SetupValues& a, const setup::SetupValues& b) {
  return a.PortName == b.PortName && a.ColorWord == b.ColorWord && a.PortNumber == b.PortNumber &&
         a.RelistWord == b.RelistWord && a.FontNumber == b.FontNumber && a.FontName == b.FontName &&
         a.WidthWord == b.WidthWord;
}

// The values read from the file, or nothing when the setup program refuses it.
std::optional<setup::SetupValues> Load(testing_support::ScriptedHost& host) {
  setup::SetupProgram s(host.GetHost());
  try {
    setup::LoadSetupValues(s);
  } catch (const setup::SetupFailure& failure) {
    Require(!failure.report.empty(), "a refusal says why");
    return std::nullopt;
  }
  return s.Values;
}

void Save(testing_support::ScriptedHost& host, const setup::SetupValues& values) {
  setup::SetupProgram s(host.GetHost());
  s.Values = values;
  try {
    setup::SaveSetupValues(s);
  } catch (const setup::SetupFailure&) {
    Require(false, "the settings file can be saved");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzzing::AsText(data, size));
  testing_support::ScriptedHost host;
  host.PutFile(setup::kSetupFileName, bytes);
  const std::optional<setup::SetupValues> read = Load(host);
  if (!read) {
    Require(host.FileBytes(setup::kSetupFileName) == bytes, "a refused file is left as it was");
    return 0;
  }
  Require(read->FontNumber >= 1 && read->FontNumber <= 9 && !read->FontName.empty(), "the font is one of nine");
  Save(host, *read);
  const std::optional<std::string> saved = host.FileBytes(setup::kSetupFileName);
  Require(saved == setup::SetupFileBytes(*read), "the save writes the values' lines");
  const std::optional<setup::SetupValues> reread = Load(host);
  Require(reread && *reread == *read, "what is saved reads back the same");
  Save(host, *reread);
  Require(host.FileBytes(setup::kSetupFileName) == saved, "a second save writes the same bytes");
  return 0;
}
