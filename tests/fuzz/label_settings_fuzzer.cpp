// SETUP.DAT of any bytes, as the label program reads it at start-up: the
// settings stay within their widths and the font within the table, and the
// start-up draws the desktop with them and returns.
#include <cstdint>
#include <string>

#include "core/startup.h"
#include "fuzz_check.h"
#include "print/font_table.h"
#include "support/session.h"

namespace {

using fuzzing::Require;

bool HoldsLineEnd(const std::string& text) { return text.find_first_of("\r\n\x1a") != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::Session s(false, false);
  s.host.PutFile("SETUP.DAT", std::string(fuzzing::AsText(data, size)));
  s.host.PutFile("PRONSET4.HLP", "Help\r\n");
  pronset::Program& p = s.program;
  Require(s.Call([&] { pronset::StartUp(p); }) == testing_support::Outcome::Returned, "start-up returns");
  const pronset::SettingsRecord& settings = p.Settings;
  Require(settings.PortName.size() <= 5 && !HoldsLineEnd(settings.PortName), "the port name fits its width");
  Require(settings.DefaultWidthWord.size() <= 12 && !HoldsLineEnd(settings.DefaultWidthWord),
          "the width word fits its width");
  Require(p.PrintOptions.FontIndex >= 0 && p.PrintOptions.FontIndex < pronset::kFontCount,
          "the start font is one of the table");
  Require(p.PrintOptions.FontCodes == pronset::FontTable()[static_cast<std::size_t>(p.PrintOptions.FontIndex)].Codes,
          "the start font's codes are in force");
  Require(p.PrintOptions.TwoColumns == (settings.DefaultWidthWord == "DOUBLE"), "the width follows its word");
  return 0;
}
