#include "setup/setup_screen.h"

namespace setup {

namespace {

constexpr char kHalfBlock = '\xdc';
constexpr int kLightGrey = 7;
constexpr int kBlack = 0;

std::string HalfBlocks(std::size_t count) { return std::string(count, kHalfBlock); }

// Row 1 from column 2 to 79: the version, the product word with a half
// block between its letters, and the program's name, on a strip of half
// blocks.
std::string TitleRow() {
  std::string product;
  for (const char letter : std::string("PRONSET")) {
    if (!product.empty()) product += kHalfBlock;
    product += letter;
  }
  return HalfBlocks(4) + "v 4.8" + HalfBlocks(24) + product + HalfBlocks(22) + "SET-UP" + HalfBlocks(4);
}

}  // namespace

void WriteAt(host::TextConsole& console, int column, int row, const std::string& text) {
  console.GotoXY(column, row);
  console.Write(text);
}

void ShowFrom(host::TextConsole& console, int column, int row, const std::string& text) {
  console.GotoXY(column, row);
  console.ClearToEndOfRow();
  console.Write(text);
}

void DrawSetupTitle(host::TextConsole& console) {
  console.ClearWindow();
  WriteAt(console, 2, 1, TitleRow());
  WriteAt(console, 2, host::kScreenRows, HalfBlocks(78));
}

void DrawSetupMenu(host::TextConsole& console, const SetupValues& values) {
  // The arrows differ in length so that every value starts at column 51.
  const std::string rule(68, '_');
  DrawSetupTitle(console);
  WriteAt(console, 7, 5, rule);
  WriteAt(console, 9, 7, "1) Printer Port ------------------------> " + values.PortName);
  WriteAt(console, 9, 9, "2) Relist Labels After Selecting LOAD --> " + values.RelistWord);
  WriteAt(console, 9, 11, "3) Default FONT ------------------------> " + values.FontName);
  WriteAt(console, 9, 13, "4) Default WIDTH -----------------------> " + values.WidthWord);
  WriteAt(console, 9, 15, "5) EXIT (SAVE DATA)");
  WriteAt(console, 9, 17, "6) EXIT (NO SAVE)");
  WriteAt(console, 7, 18, rule);
  WriteAt(console, 31, kPromptRow, "Which: ");
}

void LeaveSetup(host::TextConsole& console) {
  console.SetForeground(kLightGrey);
  console.SetBackground(kBlack);
  console.ClearWindow();
}

}  // namespace setup
