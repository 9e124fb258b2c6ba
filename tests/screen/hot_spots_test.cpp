/*
 * Checks what a mouse click means on each waiting screen: a command key, a label line to edit, a
 * name picked from the list, or the information screen. A test places the click in MouseState and
 * then has HotSpotKey judge it for a screen given by a short name. The result is read from
 * CommandKey, from the Dialogue record or from the loaded label. In these tests the key 'K' stands
 * for a click that gives no command.
 */
#include "screen/hot_spots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_menu.h"
#include "filing/filing_menu.h"
#include "filing/retrieval.h"
#include "filing/sort_menu.h"
#include "help/help_screens.h"
#include "host/keyboard.h"
#include "label/redefine_menu.h"
#include "print/print_menu.h"
#include "screen/menus.h"
#include "support/session.h"

namespace {

using testing_support::Outcome;
using testing_support::Session;

constexpr char kEsc = 27;

using pronset::ClickScreen;

// A waiting screen by the short name the cases use, with the entries of
// its menu line when it is a menu.
struct Waiting {
  ClickScreen screen;
  // This is a view into the areas of a menu defined elsewhere, not a copy. It is empty for
  // prompts, which have no menu line to click on.
  std::span<const pronset::MenuArea> menuLine;
};

// Looks a short name up in a fixed table and returns what HotSpotKey needs. An unknown name is
// reported as a failure but still yields a usable value, since ADD_FAILURE does not end the
// function.
Waiting ScreenNamed(const std::string& name) {
  struct Named {
    const char* name;
    const pronset::Menu* menu;
    ClickScreen screen;
  };
  static const Named kScreens[] = {
      {"MAIN", &pronset::kMainMenu, ClickScreen::MainMenu},
      {"FILING", &pronset::kFilingMenu, ClickScreen::FilingMenu},
      {"SORT", &pronset::kSortMenu, ClickScreen::SortMenu},
      {"HELP", &pronset::kHelpMenu, ClickScreen::HelpMenu},
      {"PRINT", &pronset::kPrintMenu, ClickScreen::PrintMenu},
      {"ALL_PRINT", &pronset::kAllPrintMenu, ClickScreen::AllPrintMenu},
      {"REDEFINE", &pronset::kRedefineMenu, ClickScreen::RedefineMenu},
      {"INIT_LOAD", &pronset::kRetrievalMenu, ClickScreen::RetrievalMenu},
      {"NUL", nullptr, ClickScreen::RetrievalPrompt},
      {"GET_FILE", nullptr, ClickScreen::ListingPause},
      {"DELETE_FILE", nullptr, ClickScreen::DeletePrompt},
      {"FROM_SORT", nullptr, ClickScreen::RangeFromPrompt},
      {"TO_SORT", nullptr, ClickScreen::RangeToPrompt},
      {"EDIT", nullptr, ClickScreen::EditPrompt},
  };
  for (const Named& n : kScreens) {
    if (name != n.name) continue;
    if (n.menu == nullptr) return {n.screen, {}};
    // The screen is stored both in the table and in the menu's own record. Comparing them here
    // catches a menu wired to the wrong screen before its clicks are judged.
    EXPECT_EQ(n.menu->screen, n.screen) << name << ": the menu's record names another screen";
    return {n.screen, n.menu->areas};
  }
  ADD_FAILURE() << "no screen named " << name;
  return {ClickScreen::MainMenu, {}};
}

// A program with a mouse whose next click, at a screen cell, is taken
// straight into MouseState as WaitKeyOrClick would leave it.
struct Clicks : Session {
  Clicks() : Session(true) { Prepared(); }
  void At(int column, int row, std::uint16_t buttons = host::kLeftButton) {
    // Cells count from 1 and are 8 pixels wide and high, so column 25 of row 24 becomes x 192, y
    // 184. This is the top left pixel of the cell; AtPixel is there for positions inside one.
    AtPixel((column - 1) * 8, (row - 1) * 8, buttons);
  }
  void AtPixel(int x, int y, std::uint16_t buttons = host::kLeftButton) {
    // The values go in by position, so their order must match the record: x, y, left, right,
    // middle, and last a flag for any button at all.
    program.MouseState = {static_cast<std::uint16_t>(x),        static_cast<std::uint16_t>(y),
                          (buttons & host::kLeftButton) != 0,   (buttons & host::kRightButton) != 0,
                          (buttons & host::kMiddleButton) != 0, buttons != 0};
  }
  // Place the click first with At or AtPixel, because this judges whatever MouseState holds at the
  // moment. The outcome tells whether HotSpotKey returned or left for the main menu.
  Outcome HotSpot(const std::string& screen) {
    const Waiting waiting = ScreenNamed(screen);
    return Call([&] { pronset::HotSpotKey(program, waiting.screen, waiting.menuLine); });
  }
};

// A screen's menu line from column 1 to 80, as runs of columns that give
// one key: each run ends at `lastColumn` and starts after the one before.
struct KeyRun {
  // In the MAIN case {2, 'K'} covers columns 1 and 2, and {12, kEsc} then covers columns 3 to 12.
  int lastColumn;
  char key;
};
struct MenuLineCase {
  const char* screen;
  std::vector<KeyRun> runs;
  friend void PrintTo(const MenuLineCase& c, std::ostream* os) { *os << c.screen; }
};

class MenuLine : public testing::TestWithParam<MenuLineCase> {};

TEST_P(MenuLine, EveryColumnOfRow24GivesItsKey) {
  const MenuLineCase& c = GetParam();
  Clicks s;
  // The column carries on from one run to the next and is not set back, so the runs must be listed
  // from left to right.
  int column = 1;
  for (const KeyRun& run : c.runs) {
    for (; column <= run.lastColumn; ++column) {
      s.At(column, 24);
      ASSERT_EQ(s.HotSpot(c.screen), Outcome::Returned);
      EXPECT_EQ(s.program.CommandKey, static_cast<std::uint8_t>(run.key)) << c.screen << " column " << column;
    }
  }
  // After column 80 the counter stands at 81. A smaller value means that the runs of the case stop
  // short and some columns were not tried.
  EXPECT_EQ(column, 81) << "the runs cover the whole row";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, MenuLine,
    testing::Values(
        MenuLineCase{"MAIN", {{2, 'K'}, {12, kEsc}, {20, 'C'}, {29, 'F'}, {37, 'S'}, {43, 'H'}, {51, 'P'},
                              {62, 'R'}, {75, 'T'}, {80, 'K'}}},
        MenuLineCase{"FILING", {{2, 'K'}, {13, kEsc}, {31, 'C'}, {47, 'D'}, {59, 'N'}, {66, 'S'}, {75, 'L'},
                                {80, 'K'}}},
        MenuLineCase{"SORT", {{2, 'K'}, {20, kEsc}, {30, 'K'}, {44, 'S'}, {51, 'K'}, {75, 'L'}, {80, 'K'}}},
        MenuLineCase{"HELP", {{2, 'K'}, {23, kEsc}, {31, 'K'}, {44, 'H'}, {52, 'K'}, {75, 'P'}, {80, 'K'}}},
        MenuLineCase{"PRINT", {{2, 'K'}, {11, kEsc}, {13, 'K'}, {27, 'P'}, {29, 'K'}, {56, 'S'}, {58, 'K'},
                               {75, 'A'}, {80, 'K'}}},
        MenuLineCase{"REDEFINE", {{2, 'K'}, {14, kEsc}, {22, 'F'}, {31, 'W'}, {38, '<'}, {44, '>'}, {51, '-'},
                                  {57, '+'}, {64, 'E'}, {75, 'R'}, {80, 'K'}}},
        MenuLineCase{"ALL_PRINT", {{2, 'K'}, {17, kEsc}, {22, 'K'}, {35, 'A'}, {55, 'K'}, {74, 'F'}, {80, 'K'}}},
        MenuLineCase{"INIT_LOAD", {{2, 'K'}, {18, 'A'}, {30, 'N'}, {46, 'T'}, {58, 'S'}, {75, kEsc}, {80, 'K'}}},
        MenuLineCase{"DELETE_FILE", {{80, 'K'}}}, MenuLineCase{"NUL", {{80, 'K'}}},
        MenuLineCase{"GET_FILE", {{80, 'K'}}}, MenuLineCase{"FROM_SORT", {{80, 'K'}}},
        MenuLineCase{"TO_SORT", {{80, 'K'}}}, MenuLineCase{"EDIT", {{80, 'K'}}}),
    [](const auto& test) { return std::string(test.param.screen); });
// clang-format on

TEST(HotSpots, TheMenuLineComparesTheWholePixelPosition) {
  // These positions fall inside cells, where the column test does not look. Column 12 of the main
  // menu spans x 88 to 95, yet ESC ends at 92 and C begins at 93. Rounding the position to a cell
  // first would lose that border.
  struct Case {
    const char* screen;
    int x;
    char key;
  } cases[] = {{"MAIN", 15, 'K'},      {"MAIN", 16, kEsc},    {"MAIN", 92, kEsc},      {"MAIN", 93, 'C'},
               {"MAIN", 592, 'T'},     {"MAIN", 593, 'K'},    {"PRINT", 80, kEsc},     {"PRINT", 81, 'K'},
               {"PRINT", 103, 'K'},    {"PRINT", 104, 'P'},   {"ALL_PRINT", 584, 'F'}, {"ALL_PRINT", 585, 'K'},
               {"REDEFINE", 300, '<'}, {"REDEFINE", 301, '>'}};
  for (const Case& k : cases) {
    Clicks s;
    // Pixel 184 is the top of row 24, from (24 - 1) * 8.
    s.AtPixel(k.x, 184);
    s.HotSpot(k.screen);
    EXPECT_EQ(s.program.CommandKey, static_cast<std::uint8_t>(k.key)) << k.screen << " x " << k.x;
  }
}

TEST(HotSpots, ARightClickIsEscAnywhereAfterAPause) {
  for (const char* screen : {"MAIN", "EDIT", "NUL", "REDEFINE"}) {
    // Besides a corner these cells are the first name of the list, a mark in the settings panel
    // and an entry of the menu line. A left click there can mean something else, so the right
    // button has to be tested first.
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{1, 1}, {42, 4}, {24, 14}, {20, 24}}) {
      Clicks s;
      s.program.Dialogue.EditLineNumber = 0;
      // Both buttons are down, which shows that the right one wins over the left.
      s.At(column, row, host::kRightButton | host::kLeftButton);
      EXPECT_EQ(s.HotSpot(screen), Outcome::Returned);
      EXPECT_EQ(s.program.CommandKey, kEsc) << screen << " " << column << "," << row;
      EXPECT_EQ(s.program.Dialogue.EditLineNumber, 0) << "no other test runs";
      // The session is new for each cell, so the clock shows one pause of 100 ms and not a sum.
      EXPECT_EQ(s.host.NowMs(), 100);
    }
  }
}

TEST(HotSpots, TheMiddleButtonAloneGivesNoCommand) {
  Clicks s;
  s.At(25, 24, host::kMiddleButton);  // on "F)iling"
  s.HotSpot("MAIN");
  EXPECT_EQ(s.program.CommandKey, 'K');
  s.At(10, 6, host::kMiddleButton);  // it does give the edit line, which ignores the button
  s.HotSpot("EDIT");
  EXPECT_EQ(s.program.Dialogue.EditLineNumber, 3);
}

// Clicks on the desktop's panels: the page indicator and the settings panel
// on the main menu, the settings panel's lines and marks on the redefine
// menu; the same cells give nothing on other screens.
TEST(HotSpots, PanelTargets) {
  // The cases sit on both sides of each border. On row 14 of the redefine menu column 26 still
  // gives '>', 27 nothing and 28 '<'. The marks stand in the opposite order to the menu line,
  // where '<' comes before '>' and '-' before '+', so neither set of positions can be derived from
  // the other.
  struct Case {
    const char* screen;
    int column, row;
    char key;
  } cases[] = {
      {"MAIN", 49, 21, 'T'},     {"MAIN", 65, 21, 'T'},     {"MAIN", 48, 21, 'K'},     {"MAIN", 66, 21, 'K'},
      {"MAIN", 49, 20, 'K'},     {"FILING", 49, 21, 'K'},   {"MAIN", 3, 12, 'R'},      {"MAIN", 35, 16, 'R'},
      {"MAIN", 36, 14, 'K'},     {"MAIN", 3, 17, 'K'},      {"MAIN", 2, 12, 'K'},      {"PRINT", 10, 14, 'K'},
      {"REDEFINE", 3, 12, 'F'},  {"REDEFINE", 35, 12, 'F'}, {"REDEFINE", 36, 12, 'K'}, {"REDEFINE", 3, 13, 'W'},
      {"REDEFINE", 35, 13, 'W'}, {"REDEFINE", 22, 14, '>'}, {"REDEFINE", 24, 14, '>'}, {"REDEFINE", 26, 14, '>'},
      {"REDEFINE", 27, 14, 'K'}, {"REDEFINE", 28, 14, '<'}, {"REDEFINE", 32, 14, '<'}, {"REDEFINE", 33, 14, 'K'},
      {"REDEFINE", 21, 14, 'K'}, {"REDEFINE", 24, 15, '+'}, {"REDEFINE", 30, 15, '-'}, {"REDEFINE", 10, 15, 'K'},
      {"REDEFINE", 60, 13, 'K'}, {"REDEFINE", 10, 16, 'K'}, {"MAIN", 24, 14, 'R'},     {"EDIT", 24, 14, 'K'},
  };
  for (const Case& k : cases) {
    Clicks s;
    s.At(k.column, k.row);
    EXPECT_EQ(s.HotSpot(k.screen), Outcome::Returned);
    EXPECT_EQ(s.program.CommandKey, static_cast<std::uint8_t>(k.key)) << k.screen << " " << k.column << "," << k.row;
  }
}

TEST(HotSpots, TheEditPromptTakesALabelRow) {
  struct Case {
    int column, row;
    // Within columns 3 to 35 a row outside the label sets the line to 0: row 9 does not become 6.
    // Outside those columns the old value has to survive.
    int line;  // -1: the line number keeps the value it had
  } cases[] = {{3, 4, 1},   {35, 8, 5}, {20, 6, 3},  {10, 3, 0},  {10, 9, 0},
               {10, 24, 0}, {2, 5, -1}, {36, 5, -1}, {60, 24, -1}};
  for (const Case& k : cases) {
    Clicks s;
    // Seven is no label line and not the 0 of a missed row, so an untouched value can be told from
    // a newly set one.
    s.program.Dialogue.EditLineNumber = 7;
    s.At(k.column, k.row);
    s.HotSpot("EDIT");
    EXPECT_EQ(s.program.Dialogue.EditLineNumber, k.line < 0 ? 7 : k.line) << k.column << "," << k.row;
    EXPECT_EQ(s.program.CommandKey, 'K');
  }
}

TEST(HotSpots, TheTitlePanelShowsTheInformationScreenOnTheMainAndHelpMenus) {
  struct Case {
    const char* screen;
    int column, row;
    bool shows;
  } cases[] = {{"MAIN", 3, 19, true},     {"HELP", 35, 21, true},  {"MAIN", 20, 20, true},
               {"FILING", 10, 20, false}, {"MAIN", 36, 20, false}, {"HELP", 10, 22, false}};
  // The panel covers columns 3 to 35 on rows 19 to 21; the last three cases miss it by screen, by
  // column and by row.
  for (const Case& k : cases) {
    Clicks s;
    s.host.Keys(" ");  // ends the information screen
    s.At(k.column, k.row);
    EXPECT_EQ(s.HotSpot(k.screen), Outcome::Returned);
    EXPECT_EQ(s.FirstFrameShowing("  I N F O", 34, 23) >= 0, k.shows) << k.screen << " " << k.column << "," << k.row;
    // The space is queued in every case but is taken only if the information screen opens. A key
    // left over therefore proves that the screen did not appear.
    EXPECT_EQ(s.host.ScriptUsedUp(), k.shows);
    EXPECT_EQ(s.program.CommandKey, 'K') << "no command, with or without the screen";
  }
}

TEST(HotSpots, AClickThatEndsTheInformationScreenGivesNoCommand) {
  Clicks s;
  s.host.Later().Click(5, 24);  // on "ESC=Quit"
  s.At(10, 20);
  s.HotSpot("MAIN");
  EXPECT_EQ(s.program.CommandKey, 'K');
  // Neither click stays in MouseState: by the arithmetic of At they would be 72, 152 and 32, 184.
  // The point 15, 143 lies one pixel left of and above the title panel, whose corner is at 16,
  // 144.
  EXPECT_EQ(s.program.MouseState.X, 15);
  EXPECT_EQ(s.program.MouseState.Y, 143);
  EXPECT_EQ(s.Text(13, 19, 12), "The  Pronset") << "the title panel is back";
}

// The list window on a page of a 91-name directory N2.LAB to N92.LAB
// (named after their entry numbers), each name with its label file.
struct ListedNames : Clicks {
  explicit ListedNames(int page) {
    pronset::LabelDirectoryRecord& d = program.LabelDirectory;
    d.Count = 92;
    // Entry 1 gets no name, so 92 entries hold 91 names. The number in a name equals its entry,
    // which lets a test work out the expected file from the position alone.
    for (int entry = 2; entry <= d.Count; ++entry) {
      d.Names[static_cast<std::size_t>(entry)] = Name(entry);
      // The text differs from file to file, so a loaded label shows which one was really read.
      host.PutFile(Name(entry), "Label " + std::to_string(entry) + "\r\n");
    }
    program.ListPage = page;
    // A page has 30 places, so 92 entries need a fourth page on which only the first place is
    // filled.
    program.ListPageCount = 4;
    program.ListComplete = true;
  }
  static std::string Name(int entry) { return "N" + std::to_string(entry) + ".LAB"; }
};

// The entry may lie beyond the directory's count. Such a click is on a place in the list, so
// PickIndex is still set, but there is no name to take.
struct PickCase {
  const char* name;
  const char* screen;
  int page, column, row;
  int entry;  // PickIndex after the click: the entry under it, -1 outside the names
  friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
};

class ListPick : public testing::TestWithParam<PickCase> {};

// Where a picked name goes depends on the screen: the name to delete, a
// bound of the range, or the label loaded before the main menu.
TEST_P(ListPick, TheEntryUnderTheClickGoesWhereTheScreenTakesIt) {
  const PickCase& c = GetParam();
  ListedNames s(c.page);
  s.program.Dialogue.PickIndex = -1;
  s.At(c.column, c.row);
  const std::string screen = c.screen;
  // Splits the cases three ways: no name under the click, a name handed to one of the three
  // prompts, or a name whose label is loaded. The expectations below follow from these two flags,
  // so a new screen that takes names itself must be added to the second.
  const bool listed = c.entry >= 2 && c.entry <= s.program.LabelDirectory.Count;
  const bool loads = listed && screen != "DELETE_FILE" && screen != "FROM_SORT" && screen != "TO_SORT";
  // Loading a label does not come back to the caller but goes to the main menu; the other two
  // outcomes return.
  EXPECT_EQ(s.HotSpot(screen), loads ? Outcome::WentToMainMenu : Outcome::Returned);
  EXPECT_EQ(s.program.Dialogue.PickIndex, c.entry);
  const std::string picked = listed ? ListedNames::Name(c.entry) : "";
  // The two fields that do not belong to the screen must stay empty, so a name that lands in the
  // wrong one is caught too.
  EXPECT_EQ(s.program.Dialogue.EraseName, screen == "DELETE_FILE" ? picked : "");
  EXPECT_EQ(s.program.Dialogue.RangeFirst, screen == "FROM_SORT" ? picked : "");
  EXPECT_EQ(s.program.Dialogue.RangeLast, screen == "TO_SORT" ? picked : "");
  EXPECT_EQ(s.program.Dialogue.PickedFromList, listed && !loads);
  EXPECT_EQ(s.program.CurrentLabel.Present, loads);
  if (loads) {
    EXPECT_EQ(s.program.CurrentLabel.FileName, picked);
    EXPECT_EQ(s.program.CurrentLabel.Lines[1], "Label " + std::to_string(c.entry));
  } else {
    EXPECT_EQ(s.program.CommandKey, 'K') << "a pick that comes back gives no command";
  }
}

// The entry is 30 * (page - 1) + row - 2, with 15 more in the right column. Page 2, column 57, row
// 18 gives 30 + 16 + 15 = 61. The left column runs from 42 to 56, the right one from 57 to 71, and
// names start on row 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListPick,
    // clang-format off
    testing::Values(PickCase{"main_left_column_top", "MAIN", 2, 42, 4, 32},
                    PickCase{"main_right_column_bottom", "MAIN", 2, 57, 18, 61},
                    PickCase{"left_column_last_cell", "FILING", 2, 56, 10, 38},
                    PickCase{"right_column_last_cell", "PRINT", 2, 71, 4, 47},
                    PickCase{"first_page", "HELP", 1, 42, 4, 2},
                    PickCase{"redefine_panel_row_in_the_list", "REDEFINE", 2, 55, 14, 42},
                    PickCase{"edit_prompt", "EDIT", 3, 60, 5, 78},
                    PickCase{"listing_pause", "GET_FILE", 2, 45, 6, 34},
                    PickCase{"retrieval_prompt", "NUL", 1, 57, 4, 17},
                    PickCase{"retrieval_menu", "INIT_LOAD", 1, 50, 18, 16},
                    PickCase{"delete_prompt", "DELETE_FILE", 2, 42, 4, 32},
                    PickCase{"range_from", "FROM_SORT", 2, 57, 18, 61},
                    PickCase{"range_to", "TO_SORT", 3, 42, 4, 62},
                    PickCase{"empty_slot_loads_nothing", "MAIN", 4, 42, 5, 93},
                    PickCase{"empty_slot_deletes_nothing", "DELETE_FILE", 4, 57, 4, 107},
                    PickCase{"blank_first_row", "MAIN", 1, 42, 3, -1},
                    PickCase{"below_the_names", "MAIN", 2, 45, 19, -1},
                    PickCase{"left_of_the_names", "MAIN", 2, 41, 4, -1},
                    PickCase{"right_of_the_names", "MAIN", 2, 72, 4, -1}),
    // clang-format on
    [](const auto& test) { return std::string(test.param.name); });

// The save question comes before the pick looks at the entry. Its answers,
// clicks on the menu line, are not taken for the command: the tests after
// the pick look at the click that picked.
TEST(ListPick, AnEmptySlotStillOffersToSaveAChangedLabel) {
  // On page 4 the cell at column 42, row 5 is entry 93, one past the last name, so the pick itself
  // has nothing to load.
  ListedNames s(4);
  s.program.CurrentLabel.Present = true;
  s.program.CurrentLabel.Changed = true;
  s.program.CurrentLabel.FileName = "KEPT.LAB";
  s.program.CurrentLabel.Lines[1] = "kept";
  // The file exists already with other text, which brings up the overwrite question and makes the
  // save visible in its bytes.
  s.host.PutFile("KEPT.LAB", "old\r\n");
  // Yes to saving, to Save As KEPT.LAB and to overwriting it, each a left
  // click on "F)iling"; the overwrite takes a click made after its first
  // 400 ms.
  s.host.Click(25, 24).Click(25, 24).After(700).Click(25, 24);
  s.At(42, 5);
  EXPECT_EQ(s.HotSpot("MAIN"), Outcome::Returned);
  EXPECT_GE(s.FirstFrameShowing("Save NEW/CHANGED Label (Y/n)? ", 24, 24), 0);
  // The label's five lines are written, and the four that the test does not fill come out as a
  // single space.
  EXPECT_EQ(s.host.FileBytes("KEPT.LAB"), "kept\r\n \r\n \r\n \r\n \r\n");
  EXPECT_TRUE(s.host.ScriptUsedUp());
  EXPECT_EQ(s.program.CurrentLabel.FileName, "KEPT.LAB");
  EXPECT_EQ(s.program.CommandKey, 'K');
}

}  // namespace
