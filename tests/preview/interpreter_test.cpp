/*
 * Feeds printer byte streams to the interpreter and checks the pages it hands back: rows of text,
 * runs with position and modes, bit images and page lengths. Most tests are tables that go through
 * PagesOf; a few drive Feed and Finish themselves, and Finish has to come last so that the page
 * still in progress is handed over. Across the page positions are in 1/360 inch, so a pica
 * character is 36 wide. Down the page they are in 1/216 inch, so a normal line is 36 high too.
 */
#include "preview/interpreter.h"

#include <gtest/gtest.h>

#include "pages.h"

namespace preview_tests {
namespace {

using preview::Page;

// Control codes and sequences, each case a stream and the rows it prints
// on its first page.
struct GridCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> rows;
  friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class ControlCodes : public testing::TestWithParam<GridCase> {};

TEST_P(ControlCodes, PrintTheseRows) {
  const GridCase& c = GetParam();
  const std::vector<Page> pages = PagesOf(c.bytes);
  ASSERT_EQ(pages.size(), 1u);
  // One row more than the case lists is compared, and it has to be empty, so text that slips onto
  // an extra line is caught.
  EXPECT_EQ(Rows(pages[0], c.rows.size() + 1), [&] {
    auto rows = c.rows;
    rows.push_back("");
    return rows;
  }());
}

// One character more than the 80 a line holds. It has to stand above the table, because the
// table's values are built during static initialisation, which follows the order of definition
// within a file.
const std::string k81 = std::string(80, 'a') + "b";

// Positions can be worked out by hand. Tab stops at 3 and 10 put a at column 3 and b at column 10,
// and the third tab finds no stop, so c follows b directly. ESC $ with 0x3c is 60 sixtieths, one
// inch, which is column 10. ESC * with 0x21 takes three bytes a column, so two columns swallow the
// six digits and b prints next to a. Cases with a NUL in the stream need the s suffix, or the
// string would end there.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlCodes,
    testing::Values(
        GridCase{"cr_prints_over_the_line", "abc\rX", {"Xbc"}},
        GridCase{"cr_lf_ends_lines", "ab\r\ncd\r\n", {"ab", "cd"}},
        GridCase{"lf_alone_also_returns_to_the_margin", "ab\ncd", {"ab", "cd"}},
        GridCase{"bs_steps_back_one_character", "ab\bX", {"aX"}}, GridCase{"bs_stops_at_the_margin", "\b\bab", {"ab"}},
        GridCase{"ht_every_8_columns", "a\tb\tc", {"a       b       c"}},
        GridCase{"ht_from_a_tab_stop_goes_to_the_next", "\t\tx", {Blanks(16) + "x"}},
        GridCase{"can_drops_the_line_not_yet_printed",
                 "abc\x18"
                 "d",
                 {"d"}},
        GridCase{"can_keeps_lines_already_printed",
                 "ab\r\ncd\x18"
                 "e",
                 {"ab", "e"}},
        GridCase{"can_after_cr_keeps_the_printed_text", "abc\rX\x18", {"abc"}},
        GridCase{"wrap_at_the_right_margin", k81, {std::string(80, 'a'), "b"}},
        GridCase{"wrap_of_double_width_at_40", "\x1bW\x01" + std::string(41, 'w'), {Wide(std::string(40, 'w')), "w"}},
        GridCase{"esc_w_takes_the_digit", "\x1bW1ab\x1bW0cd", {"a b cd"}},
        GridCase{"so_is_double_width_for_one_line",
                 "\x0e"
                 "ab\r\ncd",
                 {"a b", "cd"}},
        GridCase{"dc4_ends_one_line_double_width",
                 "\x0e"
                 "a\x14"
                 "b",
                 {"a b"}},
        GridCase{"dc4_leaves_esc_w",
                 "\x1bW\x01"
                 "a\x14"
                 "b",
                 {"a b"}},
        GridCase{"esc_at_ends_double_width_and_returns_the_head",
                 "\x1bW\x01"
                 "aa\x1b@b",
                 {"b a"}},
        GridCase{"esc_at_puts_the_left_margin_back", "\x1bl\x04x\r\n\x1b@y\r\nz", {"    x", "y", "z"}},
        GridCase{"empty_line_between", "ab\r\n\r\ncd", {"ab", "", "cd"}},
        GridCase{"unknown_sequence_with_a_parameter",
                 "a\x1bR\x03"
                 "b\x1bt\x01"
                 "c",
                 {"abc"}},
        GridCase{"unknown_sequence_without_one", "a\x1b~b", {"ab"}},
        GridCase{"bit_image_data_is_not_text", "a\x1bK\x03\x00xyzb"s, {"ab"}},
        GridCase{"esc_star_counts_bytes_per_column",
                 "a\x1b*\x21\x02\x00"
                 "123456b"s,
                 {"ab"}},
        GridCase{"extended_command_with_its_length",
                 "a\x1b(U\x01\x00\x0a"
                 "b"s,
                 {"ab"}},
        GridCase{"vertical_tabs_list_ends_at_nul",
                 "a\x1b"
                 "B\x02\x05\x00"
                 "b"s,
                 {"ab"}},
        GridCase{"tab_stops_set_with_esc_d",
                 "\x1b"
                 "D\x03\x0a\x00"
                 "\ta\tb\tc"s,
                 {"   a      bc"}},
        GridCase{"left_margin_in_columns",
                 "\x1bl\x05"
                 "ab\r\ncd",
                 {"     ab", "     cd"}},
        GridCase{"right_margin_wraps_earlier",
                 "\x1bQ\x05"
                 "abcdefg",
                 {"abcde", "fg"}},
        GridCase{"absolute_position_in_sixtieths",
                 "a\x1b$\x3c\x00"
                 "b"s,
                 {"a" + Blanks(9) + "b"}},
        GridCase{"cut_off_sequence_is_dropped", "ab\x1bW", {"ab"}},
        GridCase{"cut_off_bit_image_is_dropped", "ab\x1bK\x09\x00xy"s, {"ab"}},
        GridCase{"pc_characters_print", "\xc9\xcd\xbb", {"\xc9\xcd\xbb"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Interpreter, SplitFeedsPrintAsOneFeed) {
  // Mixes commands of different shapes: one with no parameter, some with one, a bit image with a
  // byte count, a tab list ended by NUL and the two-byte form of ESC C.
  const std::string stream =
      "\x1b@\x18\x1b-\x00\x14\x1bW\x00\x1bW\x01\x1b"
      "E  Big\r\n\x1bW\x00\x1b"
      "E\x14  small\r\n"s +
      "\x1bK\x02\x00zz\x1b"
      "D\x04\x00\tq\x1b"
      "C\x00\x01"s +
      std::string(4, '\n') + "end";
  const std::vector<Page> whole = PagesOf(stream);
  std::vector<Page> pieces;
  preview::Interpreter printer(66 * preview::kLineHeight, [&](const Page& p) { pieces.push_back(p); });
  // Feeding single bytes cuts the stream at every possible point, so the interpreter has to carry
  // a half-read command, its count and its remaining data from one call to the next.
  for (char c : stream) printer.Feed(std::string_view(&c, 1));
  printer.Finish();
  ASSERT_EQ(pieces.size(), whole.size());
  // The first page ends at the line where ESC C arrives. The four line feeds after it stay within
  // the six lines of the new form, so "end" still stands on the second page.
  ASSERT_EQ(whole.size(), 2u) << "ESC C 0 1 makes pages of one inch";
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // The grid compares the text alone, so the modes are compared run by run below.
    EXPECT_EQ(preview::TextGrid(pieces[i]), preview::TextGrid(whole[i]));
    ASSERT_EQ(pieces[i].runs.size(), whole[i].runs.size());
    for (std::size_t r = 0; r < whole[i].runs.size(); ++r) EXPECT_EQ(pieces[i].runs[r].modes, whole[i].runs[r].modes);
  }
}

// Pages: how many a stream fills and where the first character of the last one stands.
struct PagingCase {
  const char* name;
  std::string bytes;
  // This is the length the printer starts with, and the one that ESC @ goes back to; codes in the
  // stream may change it on the way.
  int lines;  // the form length given
  std::size_t pages;
  int lastPageLength;  // in 1/216 inch
  friend void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }
};

class Paging : public testing::TestWithParam<PagingCase> {};

TEST_P(Paging, FillsThesePages) {
  const PagingCase& c = GetParam();
  const std::vector<Page> pages = PagesOf(c.bytes, c.lines);
  ASSERT_EQ(pages.size(), c.pages);
  EXPECT_EQ(pages.back().length, c.lastPageLength);
  // Page numbers count from 1 without a break, blank pages included.
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].number, static_cast<int>(i + 1));
}

std::string Lines(int n) {
  std::string s;
  // The line ends with a feed, so the paper stands at the top of line n + 1 afterwards. For a full
  // page that is already past its end, and this alone must not add a page.
  for (int i = 0; i < n; ++i) s += "x\r\n";
  return s;
}

// Thirteen lines on a 6-line form take 6 + 6 + 1, three pages. At 8 lines an inch a line is 27
// units, so ESC C 8 gives 8 * 27 = 216. ESC C 0 2 means two inches, 12 lines, so the 13th line
// starts a second page. ESC J 0x6c feeds 108 units, or three lines; two of them use up a 6-line
// form, and the a lands on the next page.
INSTANTIATE_TEST_SUITE_P(Table, Paging,
                         testing::Values(PagingCase{"empty_stream_one_blank_page", "", 66, 1, 66 * 36},
                                         PagingCase{"66_lines_fill_one_page", Lines(66), 66, 1, 66 * 36},
                                         PagingCase{"67_lines_start_a_second", Lines(67), 66, 2, 66 * 36},
                                         PagingCase{"label_stock_of_6_lines", Lines(13), 6, 3, 6 * 36},
                                         PagingCase{"ff_ejects_the_page", "a\fb", 66, 2, 66 * 36},
                                         PagingCase{"ff_at_the_end_adds_no_blank_page", "a\f", 66, 1, 66 * 36},
                                         PagingCase{"two_ff_give_a_blank_page", "a\f\f", 66, 2, 66 * 36},
                                         PagingCase{"esc_c_in_lines",
                                                    "\x1b"
                                                    "C\x03" +
                                                        Lines(4),
                                                    66, 2, 3 * 36},
                                         PagingCase{"esc_c_in_lines_at_8_per_inch",
                                                    "\x1b"
                                                    "0\x1b"
                                                    "C\x08" +
                                                        Lines(9),
                                                    66, 2, 8 * 27},
                                         PagingCase{"esc_c_0_in_inches",
                                                    "\x1b"
                                                    "C\x00\x02"s +
                                                        Lines(13),
                                                    66, 2, 2 * 216},
                                         PagingCase{"esc_c_above_the_line_starts_a_form_there",
                                                    Lines(4) +
                                                        "\x1b"
                                                        "C\x03" +
                                                        Lines(3),
                                                    66, 2, 3 * 36},
                                         PagingCase{"esc_at_above_the_line_starts_a_form_there",
                                                    "\x1b"
                                                    "C\x00\x02"s +
                                                        Lines(8) + "\x1b@" + Lines(1),
                                                    6, 2, 6 * 36},
                                         PagingCase{"esc_at_restores_the_form_length",
                                                    "\x1b"
                                                    "C\x03\x1b@" +
                                                        Lines(4),
                                                    66, 1, 66 * 36},
                                         PagingCase{"esc_j_feeds",
                                                    "\x1bJ\x6c\x1bJ\x6c"
                                                    "a",
                                                    6, 2, 6 * 36}),
                         [](const auto& test) { return std::string(test.param.name); });

// Line spacing: where the third line of a stream stands.
struct SpacingCase {
  const char* name;
  std::string code;
  // Two line feeds lie above the third line, so this is twice the spacing, in 1/216 inch.
  int thirdLineY;
  friend void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }
};

class LineSpacing : public testing::TestWithParam<SpacingCase> {};

TEST_P(LineSpacing, PutsTheThirdLineHere) {
  const SpacingCase& c = GetParam();
  const std::vector<Page> pages = PagesOf(c.code + "a\r\nb\r\nc");
  ASSERT_EQ(pages[0].runs.size(), 3u);
  EXPECT_EQ(pages[0].runs[2].y, c.thirdLineY);
}

// An eighth of an inch is 27 units, which gives 54, and 7/72 is 21, which gives 42. ESC 3 counts
// in units, so 0x14 gives 20 + 20 = 40. ESC A 12 is 12/72, the normal sixth again, and gives 72
// like the default.
INSTANTIATE_TEST_SUITE_P(Table, LineSpacing,
                         testing::Values(SpacingCase{"sixth_inch_by_default", "", 72},
                                         SpacingCase{"esc_0_eighth_inch",
                                                     "\x1b"
                                                     "0",
                                                     54},
                                         SpacingCase{"esc_1_seven_72nds",
                                                     "\x1b"
                                                     "1",
                                                     42},
                                         SpacingCase{"esc_2_back_to_sixth",
                                                     "\x1b"
                                                     "0\x1b"
                                                     "2",
                                                     72},
                                         SpacingCase{"esc_3_in_216ths",
                                                     "\x1b"
                                                     "3\x14",
                                                     40},
                                         SpacingCase{"esc_a_in_72nds",
                                                     "\x1b"
                                                     "A\x0c",
                                                     72},
                                         SpacingCase{"esc_at_restores_sixth",
                                                     "\x1b"
                                                     "0\x1b@",
                                                     72}),
                         [](const auto& test) { return std::string(test.param.name); });

// Modes and pitches: what the run of "x" after the codes is printed in.
struct ModeCase {
  const char* name;
  std::string codes;
  std::uint8_t modes;
  int advance;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class Modes : public testing::TestWithParam<ModeCase> {};

TEST_P(Modes, PrintInThisMode) {
  const ModeCase& c = GetParam();
  const std::vector<Page> pages = PagesOf(c.codes + "x");
  // The codes print nothing themselves, so the single run is the x, and it carries the modes in
  // force at that moment.
  ASSERT_EQ(pages[0].runs.size(), 1u);
  EXPECT_EQ(pages[0].runs[0].modes, c.modes);
  EXPECT_EQ(pages[0].runs[0].advance, c.advance);
}

using namespace preview;

// Pitch shows in the advance and not in the modes: pica 36, elite 30, condensed 21, condensed
// elite 18. Double width doubles what is set, so condensed goes from 21 to 42. The master select
// value 0xfd switches on elite and condensed as well as double width, so its advance is 18 * 2 =
// 36, the same number as plain pica. ESC ! replaces earlier modes instead of adding to them, which
// the case with double strike before a zero shows.
INSTANTIATE_TEST_SUITE_P(
    Table, Modes,
    testing::Values(ModeCase{"plain", "", 0, 36},
                    ModeCase{"esc_e_bold",
                             "\x1b"
                             "E",
                             kBold, 36},
                    ModeCase{"esc_f_ends_bold",
                             "\x1b"
                             "E\x1b"
                             "F",
                             0, 36},
                    ModeCase{"esc_g_double_strike", "\x1bG", kDoubleStrike, 36},
                    ModeCase{"esc_h_ends_double_strike", "\x1bG\x1bH", 0, 36},
                    ModeCase{"esc_w_1_double_width", "\x1bW\x01", kDoubleWidth, 72},
                    ModeCase{"esc_w_0_ends_it", "\x1bW\x01\x1bW\x00"s, 0, 36},
                    ModeCase{"so_double_width", "\x0e", kDoubleWidth, 72},
                    ModeCase{"esc_so_double_width", "\x1b\x0e", kDoubleWidth, 72},
                    ModeCase{"esc_minus_underline", "\x1b-\x01", kUnderline, 36},
                    ModeCase{"esc_minus_digit_off", "\x1b-1\x1b-0", 0, 36},
                    ModeCase{"esc_4_italic",
                             "\x1b"
                             "4",
                             kItalic, 36},
                    ModeCase{"esc_5_ends_italic",
                             "\x1b"
                             "4\x1b"
                             "5",
                             0, 36},
                    ModeCase{"esc_x_letter_quality", "\x1bx\x01", kLetterQuality, 36},
                    ModeCase{"si_condensed", "\x0f", 0, 21}, ModeCase{"esc_si_condensed", "\x1b\x0f", 0, 21},
                    ModeCase{"dc2_ends_condensed", "\x0f\x12", 0, 36}, ModeCase{"esc_m_elite", "\x1bM", 0, 30},
                    ModeCase{"esc_p_pica_again", "\x1bM\x1bP", 0, 36}, ModeCase{"condensed_elite", "\x1bM\x0f", 0, 18},
                    ModeCase{"condensed_double_width", "\x0f\x1bW\x01", kDoubleWidth, 42},
                    ModeCase{"master_select_all", "\x1b!\xfd",
                             kBold | kDoubleStrike | kDoubleWidth | kItalic | kUnderline, 36},
                    ModeCase{"master_select_elite_bold", "\x1b!\x09", kBold, 30},
                    ModeCase{"master_select_replaces_modes", "\x1bG\x1b!\x00"s, 0, 36},
                    ModeCase{"esc_at_ends_every_mode", "\x1b!\xff\x1bx1\x1b@", 0, 36},
                    ModeCase{"font_8_codes",
                             "\x1bW\x01\x1b"
                             "E\x1bG",
                             kDoubleWidth | kBold | kDoubleStrike, 72}),
    [](const auto& test) { return std::string(test.param.name); });

// A form length shorter than the paper fed on the page so far: the line the
// paper stands at becomes the top of the form, so what follows prints on a
// page of its own instead of below the end of the page.
TEST(Interpreter, AFormLengthSetBelowTheTopStartsTheFormAtTheLine) {
  // The ten lines before the command are longer than the new form of three, so the old page cannot
  // simply be shortened to three lines.
  const std::vector<Page> pages = PagesOf(Lines(10) + "on the line\x1b" + "C\x03" + "after\r\nnext");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].length, 10 * preview::kLineHeight) << "the first page ends at the new top of the form";
  std::vector<std::string> tenLines(10, "x");
  tenLines.push_back("");
  EXPECT_EQ(Rows(pages[0], 11), tenLines);
  EXPECT_EQ(pages[1].length, 3 * preview::kLineHeight);
  // Text already on the current line goes over to the new page with it, and what follows ESC C
  // continues on that same line.
  EXPECT_EQ(Rows(pages[1], 2), (std::vector<std::string>{"on the lineafter", "next"}));
  for (const Page& page : pages) {
    // Run positions count from the top of their own page, so a run at or below the page's length
    // would lie outside the sheet.
    for (const preview::TextRun& run : page.runs) EXPECT_LT(run.y, page.length) << run.text << " lies on its page";
  }
}

// ESC C makes the line the paper stands at the top of the form, whatever
// the length: the lines count from there.
TEST(Interpreter, AFormLengthStartsTheFormAtTheCurrentLine) {
  for (const std::string& length : {"\x1b"
                                    "C\x0a"s,
                                    "\x1b"
                                    "C\x00\x02"s}) {
    // The three-byte command gives the length in lines, 0x0a for 10. The four-byte one has a NUL
    // first and gives inches, so 2 means 12 lines.
    const int lines = length.size() == 3 ? 10 : 12;
    // Three lines go before the command and two more than a form after it, so the pages hold 3,
    // then 10 or 12, then 2 lines.
    const std::vector<Page> pages = PagesOf(Lines(3) + length + Lines(lines + 2));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].length, 3 * preview::kLineHeight) << "the first page ends where the form was set";
    EXPECT_EQ(pages[1].length, lines * preview::kLineHeight);
    EXPECT_EQ(Rows(pages[1], static_cast<std::size_t>(lines)),
              std::vector<std::string>(static_cast<std::size_t>(lines), "x"));
    EXPECT_EQ(Rows(pages[2], 3), (std::vector<std::string>{"x", "x", ""}));
  }
}

// Bit images: the dots as the pins struck them, at the image's density,
// and the head past them, so that text after a logo stands beside it.
struct ImageCase {
  const char* name;
  std::string bytes;  // the image, then "A"
  // Dots per inch across, pins in a column and the number of columns.
  int density, dots, columns;
  // The image starts at 72, and a column moves the head 360 / density units: three columns at 60
  // dpi give 72 + 3 * 6 = 90, and four at 240 dpi give 72 + 4 * 1.5 = 78.
  int textX;  // where A stands, 1/360 inch
  friend void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }
};

class BitImages : public testing::TestWithParam<ImageCase> {};

TEST_P(BitImages, StrikeTheirDotsAndMoveTheHead) {
  const ImageCase& c = GetParam();
  // The two letters put the head at 72, so an image placed at the margin by mistake would be
  // noticed.
  const std::vector<Page> pages = PagesOf("ab" + c.bytes + "A");
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].images.size(), 1u);
  const preview::BitImage& image = pages[0].images[0];
  EXPECT_EQ(image.x, 2 * preview::kPicaWidth) << "it starts where the head stood";
  EXPECT_EQ(image.density, c.density);
  EXPECT_EQ(image.dots, c.dots);
  ASSERT_EQ(image.Columns(), c.columns);
  // The cases set the first column's top pin and the last column's bottom pin, which together fix
  // the order of bits and of columns.
  EXPECT_TRUE(image.Dot(0, 0)) << "the top bit is the top pin";
  EXPECT_FALSE(image.Dot(0, 1));
  EXPECT_TRUE(image.Dot(c.columns - 1, c.dots - 1)) << "the last column's bottom pin";
  // The A opens a run of its own although the modes are unchanged, because the head has moved on
  // past the image.
  ASSERT_EQ(pages[0].runs.size(), 2u);
  EXPECT_EQ(pages[0].runs[1].x, c.textX);
  EXPECT_FALSE(pages[0].Blank());
}

// With nine pins a column takes two bytes, and the ninth pin is the top bit of the second one.
// That is why the last column there is 0x00 0x80, while the 8-pin cases end in 0x01.
INSTANTIATE_TEST_SUITE_P(
    Table, BitImages,
    testing::Values(ImageCase{"esc_K_60_dpi", "\x1bK\x03\x00\x80\x00\x01"s, 60, 8, 3, 72 + 18},
                    ImageCase{"esc_L_120_dpi", "\x1bL\x02\x00\x80\x01"s, 120, 8, 2, 72 + 6},
                    ImageCase{"esc_Z_240_dpi", "\x1bZ\x04\x00\x80\x00\x00\x01"s, 240, 8, 4, 72 + 6},
                    ImageCase{"esc_star_density_6_90_dpi", "\x1b*\x06\x03\x00\x80\x00\x01"s, 90, 8, 3, 72 + 12},
                    ImageCase{"esc_caret_nine_pins", "\x1b^\x00\x02\x00\x80\x00\x00\x80"s, 60, 9, 2, 72 + 12}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Interpreter, AnImageCutOffByTheEndIsToldOf) {
  std::vector<Page> pages;
  preview::Interpreter printer(66 * preview::kLineHeight, [&](const Page& p) { pages.push_back(p); });
  // The count announces five bytes of image data and one follows, so the stream ends inside the
  // command.
  printer.Feed("ab\x1bK\x05\x00\xff"s);
  printer.Finish();
  EXPECT_TRUE(printer.EndedInSequence());
  preview::Interpreter whole(66 * preview::kLineHeight, [&](const Page&) {});
  // The same command with its single byte present is complete, so the flag must stay off.
  whole.Feed("ab\x1bK\x01\x00\xff"s);
  whole.Finish();
  EXPECT_FALSE(whole.EndedInSequence());
}

TEST(Interpreter, OverprintingWithoutEndIsBounded) {
  // A carriage return without a line feed keeps printing on one row, so the page would never fill
  // by itself however long the stream is.
  std::string line = "abcdefgh\r";
  std::vector<Page> pages;
  preview::Interpreter printer(66 * kLineHeight, [&](const Page& p) { pages.push_back(p); });
  for (int i = 0; i < 40000; ++i) printer.Feed(line);
  printer.Finish();
  ASSERT_EQ(pages.size(), 1u);
  std::size_t characters = 0;
  for (const TextRun& run : pages[0].runs) characters += run.text.size();
  // The page keeps exactly its limit, and the rest is dropped and counted: 40000 * 8 = 320000
  // characters went in, so kept and dropped add up to that.
  EXPECT_EQ(characters, preview::Interpreter::kMaxPageCharacters);
  EXPECT_EQ(printer.DroppedCharacters(), 40000u * 8 - preview::Interpreter::kMaxPageCharacters);
  // The text kept is the earliest, so the row still reads as it was first printed.
  EXPECT_EQ(preview::TextGrid(pages[0])[0], "abcdefgh");
}

TEST(Interpreter, RunsKeepTheirPositionsAndJoinWhileTheModeStays) {
  const std::vector<Page> pages = PagesOf(
      "ab\x1b"
      "Ecd\x1b"
      "F\r\n  ef");
  // A change of mode and a new line both start a run, while characters that follow on in the same
  // mode join the one before.
  ASSERT_EQ(pages[0].runs.size(), 3u);
  const auto& runs = pages[0].runs;
  EXPECT_EQ(runs[0].text, "ab");
  EXPECT_EQ(runs[1].text, "cd");
  EXPECT_EQ(runs[1].x, 72);
  EXPECT_EQ(runs[1].modes, kBold);
  // Leading blanks stay in the text and do not move the start of the run.
  EXPECT_EQ(runs[2].text, "  ef");
  EXPECT_EQ(runs[2].y, kLineHeight);
}

}  // namespace
}  // namespace preview_tests
