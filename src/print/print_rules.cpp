/*
 * Tests font, width and line lengths against each other and lets the user change the setting,
 * carry on or leave. A refusal goes to the main menu from inside the question, so a caller that
 * gets control back may start its job.
 */
#include "print/print_rules.h"

#include "label/panels.h"
#include "model/escp.h"
#include "model/print_job.h"
#include "print/font_table.h"
#include "print/yes_no.h"
#include "screen/colours.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "state/control.h"

namespace pronset {

namespace {

// The question in red at column 23, after a click; yes is the default.
bool ChangeAgreed(Program& p, const char* question) {
  ShowQuestion(p, question, kWarningPair, 23);
  return AnsweredYes(p, true);
}

bool LineTooLong(const Program& p, int n) {
  // Exactly 17 characters still pass; 18 are too long.
  return p.CurrentLabel.Lines[static_cast<std::size_t>(n)].size() > kBigLineWidth;
}

}  // namespace

void ShowRuleNotice(Program& p, const char* text, int column) {
  ShowMessage(p, text, kWarningPair, column);
  ErrorTone(p);
}

void AskSingleWidth(Program& p) {
  // Leaves the caller's notice readable before the question takes its place on the message line.
  Pause(p, 5110);
  if (!ChangeAgreed(p, "Change To SINGLE WIDTH (Y/n):")) GoToMainMenu();
  p.PrintOptions.TwoColumns = false;
  DrawSettingsPanel(p);
}

void AskBoldFont(Program& p) {
  Pause(p, 5000);
  if (!ChangeAgreed(p, "Change To BOLD FONT (Y/n):")) GoToMainMenu();
  // ApplyFont is not called here, so the codes are set by hand; changing the index alone would
  // keep the previous font's codes in use.
  p.PrintOptions.FontCodes = escp::kBold;
  p.PrintOptions.FontIndex = 1;
  DrawSettingsPanel(p);
}

void WarnWideFont(Program& p) {
  if (p.PrintOptions.FontIndex <= 3) return;
  ShowRuleNotice(p, "Selected Font MIGHT Cause Labels To Be To Wide", 14);
  Pause(p, 2800);
  ClearMessageLine(p);
  HighClick(p);
  WriteAt(p, "CONTINUE (y/N)? ", kNoticePair, 30, 1);
  ShowMouse(p);
  if (!AnsweredYes(p, false)) GoToMainMenu();
}

void LongLineRule(Program& p) {
  const int font = p.PrintOptions.FontIndex;
  bool met = font > 3 && LineTooLong(p, 1);
  for (int n = 2; n <= 5 && !met; ++n) met = IsDoubleSizeFont(font) && LineTooLong(p, n);
  if (!met) return;
  ShowRuleNotice(p, "LONG LINE: Big Font MIGHT Cause Problems With Selected WIDTH!", 6);
  AskSingleWidth(p);
}

}  // namespace pronset
