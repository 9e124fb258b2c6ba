/*
 * Checks what drawing the settings panel, drawing the label box and clearing the label lines leave
 * behind. Tests put values straight into the program's state, call one routine, then read
 * characters and colour attributes back from fixed screen positions. The panel cases share one
 * parameterised test, which also looks at the file name afterwards, because drawing the panel
 * rewrites it. Label lines are counted from 1 to 5, so slot 0 plays no part in these checks.
 */
#include "panels/panels.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace {

using testing_support::Session;

struct PanelCase {
  const char* name;
  bool mouse;
  // Index 9 shows as TEST ALL FONTS, and 12 falls back to the text of index 0.
  int fontIndex;
  bool twoColumns;
  int copies;
  int spaces;
  std::string fileName;
  bool changed;
  std::vector<std::string> rows;  // screen rows 12 to 16, columns 3 to 35
  // Drawing normalises the name held by the program: "new.lab" comes back as "NEW.LAB", and an
  // empty or single-blank name as "NONE".
  std::string storedName;
  // GoogleTest prints a parameter through this function, so a failure names the case instead of
  // dumping the bytes of the struct.
  friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsPanel : public ::testing::TestWithParam<PanelCase> {};

// The text must not exceed 33 characters: the subtraction is unsigned, so a longer one would ask
// for a huge fill and throw. Comparing the full width also catches stale characters to the right
// of a short text.
std::string Padded(const std::string& text) { return text + std::string(33 - text.size(), ' '); }

TEST_P(SettingsPanel, ShowsTheOptionsAndTheFileName) {
  const PanelCase& k = GetParam();
  // The (+) and (-) marks belong to the case with a mouse and are missing from the rows of the
  // others.
  Session s(k.mouse);
  s.Prepared();
  auto& o = s.program.PrintOptions;
  o.FontIndex = static_cast<std::int16_t>(k.fontIndex);
  o.TwoColumns = k.twoColumns;
  o.Copies = static_cast<std::int16_t>(k.copies);
  o.Spaces = static_cast<std::int16_t>(k.spaces);
  s.program.CurrentLabel.FileName = k.fileName;
  s.program.CurrentLabel.Changed = k.changed;
  pronset::DrawSettingsPanel(s.program);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(s.Text(3, 12 + i, 33), Padded(k.rows[static_cast<std::size_t>(i)])) << "row " << 12 + i;
  EXPECT_EQ(s.program.CurrentLabel.FileName, k.storedName);
  // The two positions are opposite corners of the panel area, and 0x71 is blue on light grey.
  EXPECT_EQ(s.host.AttrAt(3, 12), 0x71);
  EXPECT_EQ(s.host.AttrAt(35, 16), 0x71);
}

// In the long case the row has room for 22 characters of the name, so the cut also drops the " *"
// that marks a changed label, while the stored name keeps its 29 characters. The function at the
// end turns case names into test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsPanel,
                         ::testing::Values(PanelCase{"plain",
                                                     false,
                                                     0,
                                                     false,
                                                     1,
                                                     1,
                                                     "SMITH.LAB",
                                                     false,
                                                     {" FONT   : Draft Mode", " WIDTH  : One Column Label(s)",
                                                      " COPIES : 1", " SPACES : 1", " FILE   : SMITH.LAB"},
                                                     "SMITH.LAB"},
                                           PanelCase{"mouse_marks_and_changed",
                                                     true,
                                                     7,
                                                     true,
                                                     200,
                                                     50,
                                                     "new.lab",
                                                     true,
                                                     {" FONT   : Double Size/Strike", " WIDTH  : Two Column Label(s)",
                                                      " COPIES : 200       (+)   (-)", " SPACES : 50        (+)   (-)",
                                                      " FILE   : NEW.LAB *"},
                                                     "NEW.LAB"},
                                           PanelCase{"test_all_fonts_and_empty_name",
                                                     false,
                                                     9,
                                                     false,
                                                     12,
                                                     3,
                                                     "",
                                                     false,
                                                     {" FONT   : TEST ALL FONTS", " WIDTH  : One Column Label(s)",
                                                      " COPIES : 12", " SPACES : 3", " FILE   : NONE"},
                                                     "NONE"},
                                           PanelCase{"index_out_of_range_and_blank_name",
                                                     false,
                                                     12,
                                                     false,
                                                     1,
                                                     1,
                                                     " ",
                                                     false,
                                                     {" FONT   : Draft Mode", " WIDTH  : One Column Label(s)",
                                                      " COPIES : 1", " SPACES : 1", " FILE   : NONE"},
                                                     "NONE"},
                                           PanelCase{
                                               "long_name_does_not_scroll",
                                               false,
                                               8,
                                               false,
                                               1,
                                               1,
                                               "averyveryverylongfilename.lab",
                                               true,
                                               {" FONT   : Dbl Size/Strike + Bold", " WIDTH  : One Column Label(s)",
                                                " COPIES : 1", " SPACES : 1", " FILE   : AVERYVERYVERYLONGFILEN"},
                                               "AVERYVERYVERYLONGFILENAME.LAB"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LabelBox, ShowsTheLinesOnlyWhenALabelIsPresent) {
  Session s;
  s.Prepared();
  auto& label = s.program.CurrentLabel;
  for (int n = 1; n <= 5; ++n) label.Lines[static_cast<std::size_t>(n)] = "line " + std::to_string(n);
  // The lines are filled before this, so blank rows prove that Present decides and not the
  // contents.
  label.Present = false;
  pronset::DrawLabelBox(s.program);
  for (int row = 3; row <= 9; ++row) EXPECT_EQ(s.Text(3, row, 33), std::string(33, ' '));
  // The box ends at column 35, row 9, and its shadow lies one step further right and down.
  EXPECT_EQ(s.host.AttrAt(36, 10), 0x00) << "shadow";
  EXPECT_EQ(s.host.AttrAt(35, 9), 0x71);
  label.Present = true;
  pronset::DrawLabelBox(s.program);
  EXPECT_EQ(s.Text(3, 3, 33), std::string(33, ' '));
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(s.Text(3, n + 3, 7), " line " + std::to_string(n));
  EXPECT_EQ(s.Text(3, 9, 33), std::string(33, ' '));
}

TEST(LabelBox, ClearingTheLinesKeepsTheEndMarker) {
  Session s;
  s.Prepared();
  auto& lines = s.program.CurrentLabel.Lines;
  for (int n = 1; n <= 5; ++n) lines[static_cast<std::size_t>(n)] = "x";
  // Slot 6 lies right behind the five text lines, so a clear that went one step too far would wipe
  // it.
  lines[6] = "EOF";
  pronset::ClearLabelLines(s.program);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(lines[static_cast<std::size_t>(n)], "");
  EXPECT_EQ(lines[6], "EOF");
}

}  // namespace
