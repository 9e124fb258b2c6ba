// Clicks answer only the questions the user saw: a click belongs to the wait
// during which it was made, and a question that deletes, overwrites or ends
// the program takes no held button and no click of its first 400 ms.
#include <gtest/gtest.h>

#include <functional>

#include "support/session.h"

namespace {

using testing_support::ScriptedHost;
using testing_support::Session;

constexpr const char* kErasePrompt = "File To Erase (Without Suffix): ";

struct Question {
  const char* text = nullptr;
  int column = 0;  // on screen row 24
};

struct UnseenCase {
  const char* name;
  bool labelOnDisplay;                        // ANN.LAB loaded at the retrieval prompt
  std::function<void(ScriptedHost&)> script;  // from the main menu on
  Question stillAsking;                       // what the screen shows when the script ends
  Question neverShown;                        // a question the clicks must not reach, if any
  bool keepsFiles = true;                     // false where the user's own yes deleted them
  friend void PrintTo(const UnseenCase& c, std::ostream* os) { *os << c.name; }
};

class UnseenQuestion : public ::testing::TestWithParam<UnseenCase> {};

TEST_P(UnseenQuestion, IsNotAnsweredByAClickMadeBeforeIt) {
  const UnseenCase& k = GetParam();
  Session s(true);
  const std::string ann = "Ann\r\nRoad\r\nTown\r\n\r\n\r\n";
  s.host.PutFile("ANN.LAB", ann);
  s.host.PutFile("BOB.LAB", "Bob\r\n");
  if (k.labelOnDisplay) {
    s.host.Line("ann");
  } else {
    s.ToMainMenu();
  }
  k.script(s.host);
  EXPECT_EQ(s.Run(), std::nullopt) << "the program did not end";
  if (k.keepsFiles) {
    EXPECT_EQ(s.host.FileBytes("ANN.LAB"), ann);
    EXPECT_EQ(s.host.FileBytes("BOB.LAB"), "Bob\r\n");
  }
  const std::string asking = k.stillAsking.text;
  EXPECT_EQ(s.Text(k.stillAsking.column, 24, static_cast<int>(asking.size())), asking);
  if (k.neverShown.text != nullptr) {
    EXPECT_EQ(s.FirstFrameShowing(k.neverShown.text, k.neverShown.column, 24), -1);
  }
  if (k.labelOnDisplay) {
    EXPECT_TRUE(s.program.CurrentLabel.Present) << "the label left the display";
  }
}

// Screen cells: "ESC=Quit" at column 5, "F)iling" at 25 and "D)elete Label"
// at 38 of row 24; ANN.LAB, the first listed name, at column 42 of row 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnseenQuestion,
    ::testing::Values(
        // The second click comes during the main menu's last pause, before
        // the question's wait, or within its first 400 ms.
        UnseenCase{"double_click_on_quit",
                   false,
                   [](auto& h) { h.Later().DoubleClick(5, 24, 100); },
                   {"CONFIRM EXIT (y/N)? ", 30},
                   {}},
        UnseenCase{"slow_double_click_on_quit",
                   false,
                   [](auto& h) { h.Later().DoubleClick(5, 24, 300); },
                   {"CONFIRM EXIT (y/N)? ", 30},
                   {}},
        UnseenCase{"button_held_on_quit",
                   false,
                   [](auto& h) { h.Later().Click(5, 24, host::kLeftButton, 6); },
                   {"CONFIRM EXIT (y/N)? ", 30},
                   {}},
        UnseenCase{"double_click_on_a_name_to_delete",
                   false,
                   [](auto& h) { h.Press("f").Keys("d").Later().DoubleClick(42, 4, 150); },
                   {"Delete ANN.LAB,  ARE YOU SURE (y/N)? ", 19},
                   {}},
        UnseenCase{"slow_double_click_on_a_name_to_delete",
                   false,
                   [](auto& h) { h.Press("f").Keys("d").Later().DoubleClick(42, 4, 300); },
                   {"Delete ANN.LAB,  ARE YOU SURE (y/N)? ", 19},
                   {}},
        // Held a second on "F)iling": F, then C)lear ALL Labels under the
        // pointer, but not its yes.
        UnseenCase{"button_held_on_filing",
                   false,
                   [](auto& h) { h.Later().Click(25, 24, host::kLeftButton, 5); },
                   {"Delte ALL Labels, ARE YOU SURE (y/N)? ", 22},
                   {}},
        // A click on a listed name while "NO DELETE: Label Not Found !"
        // stands is gone when the prompt comes back.
        UnseenCase{"click_during_a_message_pause",
                   false,
                   [](auto& h) { h.Press("f").Keys("d").Line("nobody").After(800).QuickClick(42, 4); },
                   {kErasePrompt, 26},
                   {"Delete ANN.LAB,  ARE YOU SURE (y/N)? ", 19}},
        // The second click of a quick double-click on "F)iling" comes
        // before the filing menu waits: no C)lear ALL Labels.
        UnseenCase{"double_click_on_filing",
                   false,
                   [](auto& h) { h.Later().DoubleClick(25, 24, 100); },
                   {"ESC=Main  C)lear ALL Labels", 5},
                   {"Delte ALL Labels, ARE YOU SURE (y/N)? ", 22}},
        // A double-click that says yes to "Save As ANN.LAB (Y/n)" does not
        // also say yes to overwriting it.
        UnseenCase{"double_click_on_save_as",
                   true,
                   [](auto& h) { h.Press("f").Keys("s").Later().DoubleClick(60, 10, 150); },
                   {"FILE EXISTS, OVERWRITE (y/N)? ", 26},
                   {}},
        UnseenCase{"slow_double_click_on_save_as",
                   true,
                   [](auto& h) { h.Press("f").Keys("s").Later().DoubleClick(60, 10, 300); },
                   {"FILE EXISTS, OVERWRITE (y/N)? ", 26},
                   {}},
        // Clear all confirmed with Y; a button pressed while it deletes and
        // still held when it asks about the label on display.
        UnseenCase{"button_held_into_the_display_question",
                   true,
                   [](auto& h) { h.Press("f").Keys("cy").After(1000).Click(60, 10, host::kLeftButton, 8); },
                   {"Delete Current Loaded On Display (y/N) ", 20},
                   {},
                   false}),
    [](const auto& test) { return std::string(test.param.name); });

// A click the user makes on purpose, half a second after the question
// appeared, still answers it; so does a key, at once.
TEST(UnseenQuestion, ALaterClickOrAKeyAnswers) {
  Session clicked(true);
  clicked.ToMainMenu();
  clicked.host.Later().QuickClick(5, 24).After(600).QuickClick(60, 10);
  EXPECT_EQ(clicked.Run(), 0);

  Session typed(true);
  typed.ToMainMenu();
  typed.host.Later().QuickClick(5, 24).Keys("y");
  EXPECT_EQ(typed.Run(), 0);
}

}  // namespace
