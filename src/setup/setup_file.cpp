#include "setup/setup_file.h"

#include <sstream>
#include <string>

#include "host/cp437.h"
#include "host/text_reader.h"
#include "setup/setup_screen.h"

namespace setup {

namespace {

constexpr int kReadingMs = 900;
constexpr int kCreatedMs = 1200;
constexpr int kBeforeWritingMs = 400;
constexpr int kAfterWritingMs = 888;
constexpr std::size_t kShownFoundChars = 40;

// What a number line held, for the error report.
std::string Found(const std::string& line) {
  if (line.empty()) return "an empty line";
  std::string shown = line.substr(0, kShownFoundChars);
  if (line.size() > kShownFoundChars) shown += "...";
  return "\"" + host::Cp437ToUtf8(shown) + "\"";
}

std::string InvalidNumberReport(int lineNumber, const char* meaning, const std::string& line) {
  return std::string(kSetupFileName) + ", line " + std::to_string(lineNumber) + " (" + meaning +
         "): invalid numeric format: found " + Found(line) + " where a whole number from -32768 to 32767 belongs. " +
         "The file was left unchanged.";
}

// A number line by the reading rules: blanks before the number are
// skipped, and it ends at a blank or the line end. A line missing at the
// end of the file reads as 0; an empty or blank line, or a first word
// that is not a whole 16-bit number, stops the program.
std::int16_t ReadNumber(host::TextReader& reader, int lineNumber, const char* meaning) {
  if (reader.AtEnd()) return 0;
  const std::string line = reader.ReadLine(std::string::npos);
  std::stringbuf source(line);
  const host::NumberLine number = host::TextReader(source).ReadNumberLine();
  if (number.status != host::NumberLine::Status::Value) {
    throw SetupFailure{InvalidNumberReport(lineNumber, meaning, line)};
  }
  return static_cast<std::int16_t>(number.value);
}

// The six lines in file order; lines after them are not read.
SetupValues ReadSetupLines(host::TextReader& reader) {
  SetupValues values;
  values.PortName = reader.ReadLine(kShortTextWidth);
  values.ColorWord = reader.ReadLine(kShortTextWidth);
  values.PortNumber = ReadNumber(reader, 3, "port number");
  values.RelistWord = reader.ReadLine(kShortTextWidth);
  values.FontNumber = ReadNumber(reader, 5, "font number");
  values.WidthWord = reader.ReadLine(kWidthWordWidth);
  return values;
}

void CreateDefaultFile(SetupProgram& s) {
  s.Values = DefaultSetupValues();
  if (!s.host.files.WriteFile(kSetupFileName, SetupFileBytes(s.Values))) {
    throw SetupFailure{std::string(kSetupFileName) +
                       " could not be created in the current directory; the default settings were not written."};
  }
  ShowFrom(s.host.console, 30, kMessageRow, "NEW FILE CREATED...");
  s.host.clock.Delay(kCreatedMs);
}

}  // namespace

void LoadSetupValues(SetupProgram& s) {
  auto file = s.host.files.OpenText(kSetupFileName);
  if (!file) {
    CreateDefaultFile(s);
    return;
  }
  SetupValues values = ReadSetupLines(file->Reader());
  file.reset();
  ShowFrom(s.host.console, 34, kMessageRow, "READING FILE...");
  s.host.clock.Delay(kReadingMs);
  // The port name and number stay as read, whatever they hold.
  ReplaceUnknownWords(values);
  SetFontNameFromNumber(values);
  s.Values = values;
}

void SaveSetupValues(SetupProgram& s) {
  host::TextConsole& console = s.host.console;
  console.GotoXY(4, kPromptRow);
  console.ClearToEndOfRow();
  ShowFrom(console, 30, kPromptRow, "SAVING DATA...");
  s.host.clock.Delay(kBeforeWritingMs);
  // The dots follow the lines into the file. The file is replaced whole,
  // all six lines at once, before the last dot: an interrupted or failed
  // save leaves the old file as it was and never shows four dots.
  console.Write("...");
  if (!s.host.files.WriteFile(kSetupFileName, SetupFileBytes(s.Values))) {
    throw SetupFailure{std::string(kSetupFileName) +
                       " could not be written; the settings were NOT saved and the old file was left as it was."};
  }
  console.Write(".");
  s.host.clock.Delay(kAfterWritingMs);
}

}  // namespace setup
