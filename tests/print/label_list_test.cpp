/*
 * Runs the job that prints the label directory and compares every byte sent to the printer with
 * pages built here from a header, numbered names and a footer. Each test fills the directory,
 * queues the keys, runs the job through the session's Call and then reads the printer, the screen
 * frames and the tones. Entry numbers start at 2, because the first label name of the directory
 * stands at index 2 and a Count of 1 means no names. The later tests cover a key that stops the
 * list, the copies setting and the refusals that come before the printer is touched.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "job_session.h"
#include "print/print_jobs.h"

namespace print_tests {
namespace {

// The names of the directory, in pages.

const std::string kHeader = "------------ The Pronset ------------";
const std::string kFooter = "-------------------------------------";

// Pads the number to three digits, so 2 gives L002.LAB and 121 gives L121.LAB, and the names sort
// in entry order. The entry must stay below 1000: with four digits the unsigned subtraction wraps
// round to a huge length.
std::string ListedName(int entry) {
  std::string digits = std::to_string(entry);
  return "L" + std::string(3 - digits.size(), '0') + digits + ".LAB";
}

// Entries `from` to `to`, each a line after five spaces.
std::string NameLines(int from, int to) {
  // Both ends are included, so NameLines(2, 2) is one line; from greater than to would give an
  // empty string.
  std::string lines;
  for (int entry = from; entry <= to; ++entry) lines += "     " + ListedName(entry) + "\r\n";
  return lines;
}

// What stands between two pages: the footer, nine empty lines and the next header. It is built
// from the two strings above, so it has to stay below them to be initialised after them.
const std::string kPageEnd = kFooter + "\r\n" + EmptyLines(9) + kHeader + "\r\n";

// A directory size and font with the output they must give. The resets at both ends are left out
// of list, since the test adds them itself.
struct ListCase {
  const char* name;
  int names;
  int font;
  std::string codes;  // sent after the first check
  bool notice;        // the font is not one the list prints in
  std::string list;   // from the header to the last footer
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class LabelList : public testing::TestWithParam<ListCase> {};

TEST_P(LabelList, PrintsTheNamesInPages) {
  const ListCase& c = GetParam();
  PrintSession s;
  std::vector<std::string> names;
  // A case with 120 names makes entries 2 to 121, which is why the last name is looked up as names
  // + 1 further down.
  for (int entry = 2; entry <= c.names + 1; ++entry) names.push_back(ListedName(entry));
  s.Listed(names).Options(c.font, false);
  // The desktop redrawn at the end lists no names, so its listing never pauses.
  s.host.PutFile("LABEL.DAT", "1\r\n\r\n");
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelList(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(), kReset + c.codes + c.list + kReset + "\r\n");
  EXPECT_EQ(s.host.Printer().UnflushedBytes(), 0u);
  // The 200 tone goes with the notice about the font, so it sounds once for a font the list can't
  // print in and not at all otherwise.
  EXPECT_EQ(s.TonesOf(200), c.notice ? 1 : 0);
  EXPECT_EQ(s.ShownMs("                       Sorting / Printing List...", 3, 24), 1000);
  const std::string last = "Printing Label:  " + ListedName(c.names + 1);
  // An assertion that ends the test, because back() on an empty list of frames is undefined.
  ASSERT_GE(s.host.Frames().size(), 1u);
  // The last recorded frame still shows the last name in the list window, held for half a second
  // before the desktop is drawn again.
  const testing_support::Frame& beforeRedraw = s.host.Frames().back();
  EXPECT_EQ(beforeRedraw.lengthMs, 500);
  EXPECT_EQ(testing_support::FrameText(beforeRedraw, 41, 12, static_cast<int>(last.size())), last);
}

// In the long case the first page holds 54 names, 2 to 55, because the blank line after the first
// header takes one of its 55 lines. The second holds 55, 56 to 110, and the last the remaining 11,
// 111 to 121. That makes 120 names, and the last page ends with a plain footer instead of
// kPageEnd.
INSTANTIATE_TEST_SUITE_P(Cases, LabelList,
                         testing::Values(ListCase{"one_name", 1, 0, "\x1b@", false,
                                                  kHeader + "     \r\n" + NameLines(2, 2) + kFooter + "\r\n"},
                                         ListCase{"bold_face", 1, 1, kBold, false,
                                                  kHeader + "     \r\n" + NameLines(2, 2) + kFooter + "\r\n"},
                                         ListCase{"standing_font_test_no_codes", 1, 9, "", true,
                                                  kHeader + "     \r\n" + NameLines(2, 2) + kFooter + "\r\n"},
                                         ListCase{"120_names_three_pages", 120, 0, "\x1b@", false,
                                                  kHeader + "     \r\n" + NameLines(2, 55) + kPageEnd +
                                                      NameLines(56, 110) + kPageEnd + NameLines(111, 121) + kFooter +
                                                      "\r\n"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Of three names only L002.LAB is printed, yet the footer and the closing reset still follow, so a
// stopped list ends as a whole page. The x stays in the queue, which is why the script is not used
// up.
TEST(PrintLabelList, AWaitingKeyStopsItAfterTheCurrentNameAndIsNotRead) {
  PrintSession s;
  s.Listed({ListedName(2), ListedName(3), ListedName(4)}).Options(0, false);
  s.host.Keys("Y").Later().Keys("x");
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelList(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.Printed(),
            kReset + "\x1b@" + kHeader + "     \r\n" + NameLines(2, 2) + kFooter + "\r\n" + kReset + "\r\n");
  EXPECT_FALSE(s.host.ScriptUsedUp());
}

TEST(PrintLabelList, IsPrintedOnceWhateverTheCopies) {
  PrintSession s;
  s.Listed({ListedName(2)}).Options(0, false, 5);
  s.host.Keys("Y");
  s.Call([&] { pronset::PrintLabelList(s.program); });
  EXPECT_EQ(s.Printed(),
            kReset + "\x1b@" + kHeader + "     \r\n" + NameLines(2, 2) + kFooter + "\r\n" + kReset + "\r\n");
}

struct RefusalCase {
  const char* name;
  int count;  // of the directory
  std::string keys;
  const char* shown;  // on the message line, at column 3 of the screen onwards
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class ListRefused : public testing::TestWithParam<RefusalCase> {};

// No status read means the job gave up before its first printer check. A name is stored at index 2
// in each case, so the refusal depends on Count alone and not on an empty entry.
TEST_P(ListRefused, PrintsNothing) {
  const RefusalCase& c = GetParam();
  PrintSession s;
  s.program.LabelDirectory.Count = c.count;
  s.program.LabelDirectory.Names[2] = ListedName(2);
  s.host.Keys(c.keys);
  EXPECT_EQ(s.Call([&] { pronset::PrintLabelList(s.program); }), Outcome::WentToMainMenu);
  EXPECT_EQ(s.host.Printer().StatusReads(), 0);
  EXPECT_NE(s.host.Row(24).find(c.shown), std::string::npos) << s.host.Row(24);
  EXPECT_TRUE(s.host.ScriptUsedUp());
}

// Counts 0 and 1 both mean that there is nothing to list, and no key is queued for them. Count 2
// is the smallest that reaches the question, where n and Esc both decline.
INSTANTIATE_TEST_SUITE_P(Cases, ListRefused,
                         testing::Values(RefusalCase{"no_label_files", 1, "", "NO PRINT: No Label(s) Found To Print !"},
                                         RefusalCase{"empty_directory", 0, "",
                                                     "NO PRINT: No Label(s) Found To Print !"},
                                         RefusalCase{"confirmation_n", 2, "n", "CONFIRM PRINT (Y/n)? "},
                                         RefusalCase{"confirmation_esc", 2, "\x1b", "CONFIRM PRINT (Y/n)? "}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace print_tests
