/*
 * Tables of cases pin down how terminal input and output are turned into PC terms: characters,
 * named keys and Esc sequences into key bytes, mouse events into register values, attributes into
 * terminal colours, and screen cells into changed spans or plain text. The conversions of single
 * keys and colours depend on their arguments alone. MouseTracker, ColourPairs, EscapeReader and
 * KeyBuffer remember earlier calls, so their tests are scripts whose order of steps matters. Each
 * script or table row that needs such an object gets a new one, and nothing leaks from one case
 * into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/key_mapping.h"
#include "host/text_console.h"

namespace host {
namespace {

// The unused second byte is set to 0, so that two one-byte keys compare equal whenever their first
// bytes do.
KeyBytes Byte(int b) { return KeyBytes{1, {static_cast<std::uint8_t>(b), 0}}; }
// An extended key takes two bytes, a 0 and then the scan code: Ext(72), the Up key, is 0, 72.
KeyBytes Ext(int scan) { return KeyBytes{2, {0, static_cast<std::uint8_t>(scan)}}; }
// A count of 0 stands for no key at all, which differs from a key whose first byte is 0.
const KeyBytes kNone{};

TEST(TerminalKeys, TypedCharactersBecomePcBytes) {
  struct Case {
    char32_t typed;
    KeyBytes expected;
  };
  // Control characters mostly pass through, but LF gives the same 13 as Enter, 127 gives the 8 of
  // Backspace, and character 0 becomes an extended key. Beyond ASCII the byte is the one of code
  // page 437, such as 130 for U+00E9. A character without a place there, like the euro sign, gives
  // no key instead of a substitute.
  const Case cases[] = {
      {U'a', Byte('a')},      {U'Z', Byte('Z')},
      {U' ', Byte(' ')},      {U'~', Byte('~')},
      {U'\r', Byte(13)},      {U'\n', Byte(13)},
      {127, Byte(8)},         {8, Byte(8)},
      {27, Byte(27)},         {9, Byte(9)},
      {3, Byte(3)},           {26, Byte(26)},
      {28, Byte(28)},         {0, Ext(3)},
      {U'\u00E9', Byte(130)}, {U'\u00C7', Byte(128)},
      {U'\u00A3', Byte(156)}, {U'\u2584', Byte(220)},
      {U'\u00DF', Byte(225)}, {U'\u20AC', kNone},
      {U'\u4E2D', kNone},     {U'\U0001F600', kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyBytesForChar(c.typed), c.expected) << "U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

TEST(TerminalKeys, NamedKeysBecomePcKeys) {
  struct Case {
    NamedKey key;
    KeyBytes expected;
  };
  // F11 and F12 stand in this table because their codes, 133 and 134, do not continue the run of
  // F1 to F10.
  const Case cases[] = {
      {NamedKey::Up, Ext(72)},      {NamedKey::Down, Ext(80)},     {NamedKey::Left, Ext(75)},
      {NamedKey::Right, Ext(77)},   {NamedKey::Home, Ext(71)},     {NamedKey::End, Ext(79)},
      {NamedKey::PageUp, Ext(73)},  {NamedKey::PageDown, Ext(81)}, {NamedKey::Insert, Ext(82)},
      {NamedKey::Delete, Ext(83)},  {NamedKey::Enter, Byte(13)},   {NamedKey::Backspace, Byte(8)},
      {NamedKey::BackTab, Ext(15)}, {NamedKey::F11, Ext(133)},     {NamedKey::F12, Ext(134)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyBytesForKey(c.key), c.expected) << static_cast<int>(c.key);
  }
  // F1 to F10 have consecutive scan codes, from 58 + 1 = 59 to 58 + 10 = 68.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(KeyBytesForKey(FunctionKey(n)), Ext(58 + n)) << "F" << n;
  }
  EXPECT_EQ(FunctionKey(11), NamedKey::F11);
  EXPECT_EQ(FunctionKey(12), NamedKey::F12);
}

TEST(TerminalColours, DosColoursSwapRedAndBlue) {
  // The index is the DOS colour. Bits 0 and 2 change places while green (bit 1) and brightness
  // (bit 3) stay: 1 becomes 4, 6 becomes 3, and 9 becomes 12.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(AnsiColour(dos), expected[dos]) << dos;
}

TEST(TerminalColours, AttributesOnSixteenEightAndNoColours) {
  struct Case {
    std::uint8_t attr;
    int colours;
    TerminalColour expected;
  };
  // The low four bits of the attribute are the foreground and the next three the background, both
  // renumbered with red and blue swapped. For 0x1F that gives 15 on 4. With eight colours a bright
  // foreground loses 8 and sets the first flag instead, so 15 becomes 7 with the flag. With fewer
  // than eight both colours are -1, the first flag still marks brightness, and the second marks a
  // background that is not black: 0x74 sets only the second and 0x07 neither. The top bit is left
  // out, so 0x87 gives the same as 0x07.
  const Case cases[] = {
      // white on blue, the start-up screen
      {0x1F, 256, {15, 4, false, false}},
      {0x1F, 16, {15, 4, false, false}},
      {0x1F, 8, {7, 4, true, false}},
      {0x1F, 0, {-1, -1, true, true}},
      // red on light grey, the warnings
      {0x74, 16, {1, 7, false, false}},
      {0x74, 8, {1, 7, false, false}},
      {0x74, 2, {-1, -1, false, true}},
      // yellow (bright brown) on blue
      {0x1E, 16, {11, 4, false, false}},
      {0x1E, 8, {3, 4, true, false}},
      // light grey on black, and the blink bit is not shown
      {0x07, 16, {7, 0, false, false}},
      {0x87, 16, {7, 0, false, false}},
      {0x07, 0, {-1, -1, false, false}},
      // brown on cyan, dark grey on magenta
      {0x36, 16, {3, 6, false, false}},
      {0x58, 16, {8, 5, false, false}},
      {0x58, 8, {0, 5, true, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapAttribute(c.attr, c.colours), c.expected)
        << "attr " << std::hex << int{c.attr} << std::dec << " colours " << c.colours;
  }
}

TEST(TerminalColours, PairsAreHandedOutOnceAndRunOut) {
  // The size counts pair 0, which is never handed out as a new pair, so the fourth combination
  // already finds the table full.
  ColourPairs pairs(4);  // pairs 1..3 usable
  const auto a = pairs.For(15, 4);
  EXPECT_EQ(a.number, 1);
  EXPECT_TRUE(a.fresh);
  const auto again = pairs.For(15, 4);
  EXPECT_EQ(again.number, 1);
  EXPECT_FALSE(again.fresh);
  const auto b = pairs.For(4, 15);  // the reverse combination is another pair
  EXPECT_EQ(b.number, 2);
  EXPECT_TRUE(b.fresh);
  EXPECT_EQ(pairs.For(0, 0).number, 3);
  // A full table answers 0 and not fresh, so a caller can tell that there is no new pair to set
  // up.
  const auto full = pairs.For(7, 0);
  EXPECT_EQ(full.number, 0);
  EXPECT_FALSE(full.fresh);
  // Running out does not disturb the pairs already given: 15 on 4 still has number 1.
  EXPECT_EQ(pairs.For(15, 4).number, 1);

  // Sixteen foregrounds on eight backgrounds make 128 combinations, which must receive the numbers
  // 1 to 128 without a repeat or a gap.
  ColourPairs many(32767);
  std::vector<int> seen;
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) seen.push_back(many.For(fg, bg).number);
  }
  // std::unique compares neighbours only, so the numbers are sorted first.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(seen.front(), 1);
  EXPECT_EQ(seen.back(), 128);
}

// A step of a mouse script: an event, or a reading (function 3) with the
// buttons it must report.
struct MouseStep {
  enum Kind { Press, Release, Click, Read, KeyRead } kind;
  std::uint16_t button = 0;  // for events: the button; for readings: the bits
  // The default place lies inside the 80 x 25 screen, so a script gives a position only where
  // being off the screen matters.
  int column = 10, row = 5;
};

struct MouseScript {
  const char* name;
  std::vector<MouseStep> steps;
};

TEST(TerminalMouse, ButtonsAreDownFromPressToReleaseAndClicksAreNotLost) {
  using S = MouseStep;
  // A reading reports the buttons held now together with clicks finished since the last reading,
  // and then forgets those clicks. So press, release, read, read gives the button once and then 0.
  // A release whose press was never seen counts as a click if it falls inside the screen. A press
  // outside is remembered as ignored: pressed at column 90 and released at column 10, it still
  // gives 0. A release outside must let go of a button held from inside, or that button would seem
  // down for ever.
  const MouseScript scripts[] = {
      {"held button stays down until released",
       {{S::Press, kLeftButton},
        {S::Read, kLeftButton},
        {S::Read, kLeftButton},
        {S::Release, kLeftButton},
        {S::Read, 0}}},
      {"quick click between readings is reported once",
       {{S::Press, kLeftButton}, {S::Release, kLeftButton}, {S::Read, kLeftButton}, {S::Read, 0}}},
      {"release without a seen press counts as a click",
       {{S::Release, kRightButton}, {S::Read, kRightButton}, {S::Read, 0}}},
      {"clicked event counts as a press", {{S::Click, kRightButton}, {S::Read, kRightButton}, {S::Read, 0}}},
      {"release after a reading ends the button",
       {{S::Press, kRightButton}, {S::Read, kRightButton}, {S::Release, kRightButton}, {S::Read, 0}}},
      {"two buttons at once",
       {{S::Press, kLeftButton},
        {S::Press, kRightButton},
        {S::Read, kLeftButton | kRightButton},
        {S::Release, kLeftButton},
        {S::Read, kRightButton},
        {S::Release, kRightButton},
        {S::Read, 0}}},
      {"press outside the screen is ignored",
       {{S::Press, kLeftButton, 81, 5}, {S::Read, 0}, {S::Press, kLeftButton, 10, 26}, {S::Read, 0}}},
      {"release ending a press outside the screen is no click",
       {{S::Press, kLeftButton, 90, 5},
        {S::Release, kLeftButton, 10, 5},
        {S::Read, 0},
        {S::Press, kLeftButton, 90, 5},
        {S::Release, kLeftButton, 90, 5},
        {S::Read, 0}}},
      {"unseen press released outside the screen is no click", {{S::Release, kLeftButton, 90, 5}, {S::Read, 0}}},
      {"release outside the screen still releases",
       {{S::Press, kLeftButton}, {S::Read, kLeftButton}, {S::Release, kLeftButton, 90, 30}, {S::Read, 0}}},
      {"click while a key is read is dropped",
       {{S::Press, kLeftButton}, {S::Release, kLeftButton}, {S::KeyRead}, {S::Read, 0}}},
      {"button held while a key is read still counts",
       {{S::Press, kLeftButton}, {S::KeyRead}, {S::Read, kLeftButton}, {S::Release, kLeftButton}, {S::Read, 0}}},
      {"unseen press released after a key read is a click",
       {{S::KeyRead}, {S::Release, kRightButton}, {S::Read, kRightButton}}},
      {"the middle button is no button",
       {{S::Press, kMiddleButton},
        {S::Read, 0},
        {S::Release, kMiddleButton},
        {S::Click, kMiddleButton},
        {S::Release, kMiddleButton},
        {S::Read, 0}}},
      {"second click after the first was read",
       {{S::Click, kLeftButton},
        {S::Read, kLeftButton},
        {S::Press, kLeftButton},
        {S::Release, kLeftButton},
        {S::Read, kLeftButton},
        {S::Read, 0}}},
  };
  for (const MouseScript& script : scripts) {
    // A new tracker for each script keeps a button left down at the end of one from showing in the
    // next.
    MouseTracker tracker;
    int stepNo = 0;
    for (const MouseStep& step : script.steps) {
      ++stepNo;
      switch (step.kind) {
        case S::Press:
          tracker.Event(step.button, MouseAction::Press, step.column, step.row);
          break;
        case S::Release:
          tracker.Event(step.button, MouseAction::Release, step.column, step.row);
          break;
        case S::Click:
          tracker.Event(step.button, MouseAction::Click, step.column, step.row);
          break;
        case S::KeyRead:
          // Reading a key throws away clicks already finished but leaves a held button down, as
          // the two key scripts with a left press show.
          tracker.KeyRead();
          break;
        case S::Read:
          // Here the button field holds the whole expected set of bits, so two held buttons are
          // written as their OR.
          EXPECT_EQ(tracker.Read().bx, step.button) << script.name << ", step " << stepNo;
          break;
      }
    }
  }
}

TEST(TerminalMouse, PositionIsTheLastEventInsideTheScreen) {
  struct Case {
    int column, row;
    std::uint16_t x, y;
  };
  // Columns and rows count from 1, the registers from 0 in steps of 8 per cell: column 10, row 5
  // gives (10 - 1) * 8 = 72 and (5 - 1) * 8 = 32. The far corner, 80 and 25, gives 632 and 192.
  const Case cases[] = {{1, 1, 0, 0}, {10, 5, 72, 32}, {80, 25, 632, 192}, {41, 13, 320, 96}};
  for (const Case& c : cases) {
    MouseTracker tracker;
    tracker.Event(kLeftButton, MouseAction::Press, c.column, c.row);
    const MouseRegisters r = tracker.Read();
    EXPECT_EQ(r.cx, c.x) << c.column << "," << c.row;
    EXPECT_EQ(r.dx, c.y) << c.column << "," << c.row;
  }
  MouseTracker tracker;
  tracker.Event(kLeftButton, MouseAction::Press, 3, 4);
  tracker.Event(kLeftButton, MouseAction::Release, 200, 60);  // off screen: position kept
  // The release at 200, 60 has no place on the screen, so the press at 3, 4 still decides: 2 * 8 =
  // 16 and 3 * 8 = 24.
  const MouseRegisters r = tracker.Read();
  EXPECT_EQ(r.cx, 16);
  EXPECT_EQ(r.dx, 24);
}

TEST(TerminalMouse, DriverCalls) {
  MouseTracker tracker;
  tracker.Event(kLeftButton, MouseAction::Press, 2, 2);
  // The first register, ax, selects the function, and the last argument says whether a driver is
  // present. Function 0 resets the tracker and answers 0xFFFF in ax and 3 in bx.
  const MouseRegisters reset = tracker.Call({0, 0, 0, 0}, true);
  EXPECT_EQ(reset.ax, 0xFFFF);
  EXPECT_EQ(reset.bx, 3);
  // A reset leaves the pointer hidden, at level -1; level 0 is shown.
  EXPECT_EQ(tracker.PointerLevel(), -1);
  // A reset lets go of the buttons and centres the pointer.
  const MouseRegisters read = tracker.Call({3, 0, 0, 0}, true);
  // The button pressed before the reset is gone although no release came. The centre is column 41,
  // row 13, so cx is 40 * 8 = 320 and dx is 12 * 8 = 96.
  EXPECT_EQ(read.bx, 0);
  EXPECT_EQ(read.cx, 320);
  EXPECT_EQ(read.dx, 96);

  // Function 1 raises the level by one but not above 0, and function 2 lowers it by one without
  // such a stop here. Hides therefore add up: after two of them a single show would only reach -1.
  tracker.Call({1, 0, 0, 0}, true);
  EXPECT_EQ(tracker.PointerLevel(), 0);
  tracker.Call({1, 0, 0, 0}, true);  // shown stays shown
  EXPECT_EQ(tracker.PointerLevel(), 0);
  tracker.Call({2, 0, 0, 0}, true);
  tracker.Call({2, 0, 0, 0}, true);
  EXPECT_EQ(tracker.PointerLevel(), -2);

  // Column 5, row 6 gives 4 * 8 = 32 and 5 * 8 = 40, so function 3 reports the event's place and
  // no longer the centre.
  tracker.Event(kRightButton, MouseAction::Press, 5, 6);
  const MouseRegisters pressed = tracker.Call({3, 0, 0, 0}, true);
  EXPECT_EQ(pressed.bx, kRightButton);
  EXPECT_EQ(pressed.cx, 32);
  EXPECT_EQ(pressed.dx, 40);

  // Without a driver the registers come back as they went in.
  MouseTracker absent;
  const MouseRegisters none = absent.Call({0, 7, 8, 9}, false);
  EXPECT_EQ(none.ax, 0);
  EXPECT_EQ(none.bx, 7);
  // Even a button that is down is not reported without a driver: bx comes back as the 0 that was
  // passed in.
  absent.Event(kLeftButton, MouseAction::Press, 1, 1);
  EXPECT_EQ(absent.Call({3, 0, 0, 0}, false).bx, 0);
}

TEST(TerminalScreen, OnlyChangedCellsAreSent) {
  TextConsole before;
  // A screen compared with itself gives no spans, so nothing would be sent.
  EXPECT_TRUE(ChangedSpans(before.Cells(), before.Cells()).empty());

  TextConsole after;
  after.GotoXY(5, 3);
  after.Write("ab");  // columns 5..6 of row 3
  after.GotoXY(9, 3);
  after.Write("c");  // column 9, a gap after the first run
  after.SetAttr(0x1F);
  after.GotoXY(1, 1);
  after.Write(" ");  // the same blank in another colour is a change
  after.SetAttr(0x07);
  after.GotoXY(75, 25);
  after.Write(std::string(1, static_cast<char>(220)));  // lower half block
  // A span holds the row and its first and last changed column, all counted from 0 and both ends
  // included. Columns 5 to 6 of row 3 become {2, 4, 5}. Spans come from the top row down and from
  // left to right within a row, whatever the order of writing: the blank in row 1 was written
  // third and stands first.
  const std::vector<CellSpan> expected = {{0, 0, 0}, {2, 4, 5}, {2, 8, 8}, {24, 74, 74}};
  EXPECT_EQ(ChangedSpans(before.Cells(), after.Cells()), expected);
}

TEST(TerminalScreen, ExitTextKeepsTheRowsThatShowSomething) {
  TextConsole console;
  EXPECT_EQ(ScreenTextForExit(console.Cells()), "");

  console.GotoXY(1, 1);
  console.Write("PROGRAM ABORTED...   ");
  console.GotoXY(3, 4);
  // The bytes 0 and 255 both show as blanks. The 0 lies between two letters, so it must come out
  // as a space and not cut the row short.
  console.Write(std::string("A") + '\0' + "B" + static_cast<char>(220) + static_cast<char>(130));
  console.GotoXY(70, 25);
  console.Write(std::string(3, static_cast<char>(255)));  // shows as blanks
  console.GotoXY(10, 10);
  console.SetAttr(0x70);
  console.Write("   ");  // coloured blanks show no text
  // Rows without visible text are left out, even rows 2 and 3 between the two that are kept.
  // Blanks at the end of a row go too, while those at its start stay and keep the indent. The PC
  // bytes 220 and 130 come out as the characters they show.
  EXPECT_EQ(ScreenTextForExit(console.Cells()),
            "PROGRAM ABORTED...\n"
            "  A B\u2584\u00E9\n");
}

// A step of a timed mouse script: an event or the start of a wait at a
// time, or a reading with the buttons it must report.
struct TimedStep {
  enum Kind { Press, Release, Click, Wait, Read, Type } kind;
  long atMs = 0;
  std::uint16_t button = kLeftButton;  // for readings: the bits; for waits: unused
  // A press made less than this many milliseconds after the wait began does not count, however
  // long it is held; 0 means no guard.
  int guardMs = 0;                     // for waits
};

TEST(TerminalMouse, AClickBelongsToTheWaitItWasMadeIn) {
  using S = TimedStep;
  // A wait forgets clicks finished before it but takes over a button still held, unless it is
  // guarded. With a guard of 400 from time 0, a press at 399 never counts in that wait and one at
  // 400 does. A held button also expires: pressed at 0, it is reported at 999 and no longer at
  // 1000. A new wait does not bring it back, and its late release is no click, but the next press
  // counts again. In wait steps the 0 before the guard only fills the place of the unused button.
  const struct {
    const char* name;
    std::vector<TimedStep> steps;
  } scripts[] = {
      {"click before the wait is forgotten", {{S::Press, 0}, {S::Release, 50}, {S::Wait, 100}, {S::Read, 185, 0}}},
      {"click during the wait is reported",
       {{S::Wait, 0}, {S::Press, 20}, {S::Release, 50}, {S::Read, 85, kLeftButton}}},
      {"button held into a wait counts", {{S::Press, 0}, {S::Wait, 100}, {S::Read, 185, kLeftButton}}},
      {"clicked event before the wait is forgotten", {{S::Click, 0, kRightButton}, {S::Wait, 10}, {S::Read, 95, 0}}},
      {"unseen press released before the wait is forgotten", {{S::Release, 0}, {S::Wait, 10}, {S::Read, 95, 0}}},
      {"guarded: a held button counts only once pressed again",
       {{S::Press, 0},
        {S::Wait, 100, 0, 400},
        {S::Read, 185, 0},
        {S::Read, 436, 0},
        {S::Release, 600},
        {S::Press, 700},
        {S::Read, 771, kLeftButton}}},
      {"guarded: a quick click in the first 400 ms is no click",
       {{S::Wait, 0, 0, 400}, {S::Press, 300}, {S::Release, 330}, {S::Read, 336, 0}}},
      {"guarded: a press in the first 400 ms held on is no click",
       {{S::Wait, 0, 0, 400}, {S::Press, 399}, {S::Read, 587, 0}, {S::Read, 838, 0}}},
      {"guarded: an unseen press or a clicked event in the first 400 ms",
       {{S::Wait, 0, 0, 400}, {S::Release, 100}, {S::Click, 200}, {S::Read, 336, 0}}},
      {"guarded: a click from 400 ms on answers",
       {{S::Wait, 0, 0, 400}, {S::Press, 400}, {S::Release, 420}, {S::Read, 587, kLeftButton}}},
      {"guarded: the right button alike",
       {{S::Wait, 0, 0, 400},
        {S::Press, 100, kRightButton},
        {S::Read, 587, 0},
        {S::Release, 600, kRightButton},
        {S::Click, 650, kRightButton},
        {S::Read, 838, kRightButton}}},
      {"an ordinary wait after a guarded one takes the held button again",
       {{S::Wait, 0, 0, 400}, {S::Press, 100}, {S::Read, 336, 0}, {S::Wait, 500}, {S::Read, 585, kLeftButton}}},
      {"a press never released stops counting a second after it",
       {{S::Press, 0, kRightButton},
        {S::Wait, 10},
        {S::Read, 999, kRightButton},
        {S::Read, 1000, 0},
        {S::Wait, 1100},
        {S::Read, 1200, 0},
        {S::Release, 1300, kRightButton},
        {S::Read, 1400, 0},
        {S::Press, 1500, kRightButton},
        {S::Read, 1600, kRightButton}}},
      {"typing lets go of a held button, and its release is no click",
       {{S::Wait, 0},
        {S::Press, 10},
        {S::Read, 85, kLeftButton},
        {S::Type, 100},
        {S::Read, 185, 0},
        {S::Release, 300},
        {S::Read, 436, 0},
        {S::Press, 500},
        {S::Read, 587, kLeftButton}}},
      {"the middle button held is no button",
       {{S::Wait, 0}, {S::Press, 10, kMiddleButton}, {S::Read, 85, 0}, {S::Read, 336, 0}}},
  };
  for (const auto& script : scripts) {
    MouseTracker tracker;
    int stepNo = 0;
    for (const TimedStep& step : script.steps) {
      ++stepNo;
      switch (step.kind) {
        case S::Press:
          tracker.Event(step.button, MouseAction::Press, 10, 5, step.atMs);
          break;
        case S::Release:
          tracker.Event(step.button, MouseAction::Release, 10, 5, step.atMs);
          break;
        case S::Click:
          tracker.Event(step.button, MouseAction::Click, 10, 5, step.atMs);
          break;
        case S::Wait:
          // The guard is measured from the time passed here: a wait at 100 with a guard of 400
          // ignores presses until 500.
          tracker.BeginWait(step.guardMs, step.atMs);
          break;
        case S::Type:
          // Unlike KeyRead, KeyTyped also lets go of a held button and remembers that, so the
          // release that follows later is not taken for a click of its own.
          tracker.KeyTyped();
          break;
        case S::Read:
          // The reading carries its own time because a held button can run out with no event
          // arriving in between.
          EXPECT_EQ(tracker.Read(step.atMs).bx, step.button) << script.name << ", step " << stepNo;
          break;
      }
    }
  }
}

// What follows an Esc from the terminal: the characters fed, with End()
// where nothing more came at once (shown as '|'), and the keys they give.
TEST(TerminalKeys, EscapeSequencesNcursesDidNotDecodeAreNeverEsc) {
  // An Esc is held back until the next character or End() shows what it was. Alone it is a key,
  // and before a letter or digit it makes the Alt key, whatever the case of the letter. After [ or
  // O the characters are swallowed up to the one that ends the sequence, so of "[200~y" only y
  // remains. A control character breaks off a sequence and still counts as itself. Octal escapes
  // stop after three digits: \0331 is Esc and then 1, while a hex escape would take in the f of
  // Alt-F.
  const struct {
    const char* name;
    std::u32string fed;
    std::vector<KeyBytes> keys;
  } cases[] = {
      {"lone Esc", U"\033|", {Byte(27)}},
      {"Esc, then a letter typed later", U"\033|f", {Byte(27), Byte('f')}},
      {"Alt-F", U"\033f|", {Ext(33)}},
      {"Alt-shift-F", U"\033F|", {Ext(33)}},
      {"Alt-Q, Alt-A, Alt-Z, Alt-M", U"\033q\033a\033z\033m|", {Ext(16), Ext(30), Ext(44), Ext(50)}},
      {"Alt-1 and Alt-0", U"\0331\0330|", {Ext(120), Ext(129)}},
      {"Alt with no PC key is dropped", U"\033;\033\r|x", {Byte('x')}},
      {"Ctrl-arrow", U"\033[1;5A|", {}},
      {"unknown CSI, then a key", U"\033[200~y|", {Byte('y')}},
      {"SS3 key", U"\033OP|", {}},
      {"sequence cut short", U"\033[1;|", {}},
      {"control character ends a sequence", U"\033[1\r|", {Byte(13)}},
      {"two Escs", U"\033\033|", {Byte(27), Byte(27)}},
      {"Esc before a sequence", U"\033\033[D|", {Byte(27)}},
      {"plain characters", U"ab\r|", {Byte('a'), Byte('b'), Byte(13)}},
  };
  for (const auto& c : cases) {
    EscapeReader reader;
    std::vector<KeyBytes> keys;
    for (char32_t ch : c.fed) {
      const KeyBytes key = ch == U'|' ? reader.End() : reader.Feed(ch);
      // A count of 0 means that the character was held back or dropped, so it adds nothing to the
      // list.
      if (key.count > 0) keys.push_back(key);
    }
    EXPECT_EQ(keys, c.keys) << c.name;
    // No sequence may stay half read, or the next key typed would be taken as part of it.
    EXPECT_TRUE(reader.Idle()) << c.name;
  }
  EscapeReader alt;
  alt.Feed(27);
  // The Esc still waiting belonged to a key that arrived already decoded. KeyDecoded drops it, so
  // End() does not report it as an Esc key.
  alt.KeyDecoded();  // Alt+arrow: ncurses decoded the arrow
  EXPECT_EQ(alt.End(), kNone);
}

TEST(TerminalKeys, TheBufferKeepsWholeKeys) {
  KeyBuffer buffer;
  // Even steps add one byte and odd steps two, so the buffer starts 'a', 0, 60, 'c', 0, 62. Keys()
  // counts keys and not bytes: twenty, and the empty key pushed afterwards adds none.
  for (int i = 0; i < 20; ++i) buffer.Push(i % 2 == 0 ? Byte('a' + i) : Ext(59 + i));
  buffer.Push(kNone);
  EXPECT_EQ(buffer.Keys(), 20u);
  EXPECT_EQ(buffer.Pop(), 'a');
  EXPECT_EQ(buffer.Pop(), 0);  // an extended key half read
  buffer.KeepFirst(3);
  EXPECT_EQ(buffer.Keys(), 3u);
  EXPECT_EQ(buffer.Pop(), 60);
  EXPECT_EQ(buffer.Pop(), 'c');
  EXPECT_EQ(buffer.Pop(), 0);
  // The 0 of the key 0, 62 has been taken already. Dropping its 62 as well would make the reader
  // take the first byte of some later key for the scan code.
  buffer.KeepFirst(0);
  EXPECT_EQ(buffer.Pop(), 62) << "the rest of a key half read stays";
  EXPECT_TRUE(buffer.Empty());
}

TEST(TerminalScreen, ExitTextKeepsTheEmptyLinesWrittenAfterTheLastWords) {
  TextConsole console;
  console.WriteLine("PROGRAM ABORTED...");
  console.WriteLine();
  // The cursor stands at the start of row 3, which shows that row 2 was ended on purpose, so it is
  // kept as an empty line.
  EXPECT_EQ(ScreenTextForExit(console.Cells(), console.CursorColumn(), console.CursorRow()), "PROGRAM ABORTED...\n\n");
  console.Write("x");  // the cursor no longer at the start of a row
  // With x in row 3 the cursor is past the first column. Row 2 is then an ordinary blank row
  // between two others and is left out.
  EXPECT_EQ(ScreenTextForExit(console.Cells(), console.CursorColumn(), console.CursorRow()), "PROGRAM ABORTED...\nx\n");
  TextConsole blank;
  blank.GotoXY(1, 5);
  // Empty lines count only after some text, so a cursor on row 5 of a blank screen adds nothing.
  EXPECT_EQ(ScreenTextForExit(blank.Cells(), blank.CursorColumn(), blank.CursorRow()), "");
}

TEST(SmallTerminal, OnlyCtrlCAndQEndTheProgramAtTheNotice) {
  const struct {
    KeyBytes key;
    bool ends;
  } cases[] = {
      {KeyBytesForChar(3), true},
      {KeyBytesForChar(U'q'), true},
      {KeyBytesForChar(U'Q'), true},
      {KeyBytesForChar(27), false},
      {KeyBytesForChar(4), false},
      {KeyBytesForChar(26), false},
      {KeyBytesForChar(28), false},
      {KeyBytesForChar(13), false},
      {KeyBytesForChar(U'x'), false},
      {Ext(16), false},  // Alt-Q
      {kNone, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EndsProgramAtNotice(c.key), c.ends) << int(c.key.bytes[0]) << "," << int(c.key.bytes[1]);
  }
}

TEST(SmallTerminal, TheNoticeSaysHowToQuitAndFitsTheWidth) {
  const std::vector<std::string> full = {"Please enlarge the terminal to 80 x 25", "or press q or Ctrl-C to quit"};
  EXPECT_EQ(SmallTerminalNotice(80), full);
  // Each line is cut at the width by itself. Uncut they have 38 and 28 characters; at width 10 the
  // second still names the key q.
  EXPECT_EQ(SmallTerminalNotice(10), (std::vector<std::string>{"Please enl", "or press q"}));
  // Even at width 0 there are two lines, both empty.
  EXPECT_EQ(SmallTerminalNotice(0), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace host
