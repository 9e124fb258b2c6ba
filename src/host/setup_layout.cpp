/*
 * Writes and reads the settings lines by position alone, so both functions must keep the same line
 * order.
 */
#include "host/setup_layout.h"

namespace host {

std::string SetupFileBytes(const SetupLines& values) {
  const std::string lines[] = {
      values.PortName,
      values.ColorWord,
      std::to_string(values.PortNumber),
      values.RelistWord,
      std::to_string(values.FontNumber),
      values.WidthWord,
  };
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

SetupLines ReadSetupLinesAtStart(TextReader& in) {
  SetupLines lines;
  lines.PortName = in.ReadLine(kSetupShortTextWidth);
  // A width of 0 keeps nothing but still moves past the line. ColorWord and PortNumber stay at
  // their defaults, so writing this result back would lose the file's values.
  in.ReadLine(0);
  in.ReadLine(0);
  lines.RelistWord = in.ReadLine(kSetupShortTextWidth);
  const NumberLine font = in.ReadNumberLine();
  lines.FontNumber = font.status == NumberLine::Status::Value ? static_cast<std::int16_t>(font.value) : 0;
  lines.WidthWord = in.ReadLine(kStartWidthWordWidth);
  return lines;
}

}  // namespace host
