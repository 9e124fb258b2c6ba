// PRONSET4.HLP of any bytes, paged through with keys and clicks: the pager
// shows it in the help window and returns to the listing, whatever the
// file holds. The input's last bytes choose the keys and clicks; the rest
// is the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "help/help_screens.h"
#include "support/session.h"

namespace {

using fuzzing::Require;
using testing_support::Outcome;

constexpr int kMostAnswers = 15;

// One answer at a page break or at the end: a key, or a click in the help window.
void Answer(testing_support::ScriptedHost& host, std::uint8_t choice) {
  static constexpr std::array<const char*, 4> kKeys = {" ", "\x1b", "\r", "x"};
  if (choice < 128 || !host.DriverPresent()) {
    host.Press(kKeys[choice % kKeys.size()]);
  } else {
    host.Click(40 + choice % 36, 3 + choice % 17, (choice & 1) != 0 ? host::kRightButton : host::kLeftButton);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto control = input.ConsumeIntegral<std::uint8_t>();
  testing_support::Session s((control & 1) != 0, false);
  const int answers = (control >> 1) % (kMostAnswers + 1);
  for (int i = 0; i < answers; ++i) Answer(s.host, input.ConsumeIntegral<std::uint8_t>());
  s.host.PutFile("PRONSET4.HLP", input.ConsumeRemainingBytesAsString());
  s.Prepared();
  s.program.HelpFile = "PRONSET4.HLP";
  s.program.HelpFilePresent = true;
  const Outcome outcome = s.Call([&] { pronset::ShowHelpText(s.program); });
  Require(outcome == Outcome::Returned || outcome == Outcome::ScriptUsedUp,
          "the pager returns to its caller or waits for the user");
  return 0;
}
