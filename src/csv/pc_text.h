#pragma once
// Text of a CSV field (UTF-8) as the label program holds it: bytes of the
// PC character set.
#include <string>
#include <string_view>
#include <vector>

namespace pronset::csv {

struct PcText {
  std::string bytes;
  // Characters that became "?": without a byte in the PC character set, or
  // one whose byte would end a line or the file in a label file; a byte
  // that is not UTF-8 is listed as "\xNN".
  std::vector<std::string> replaced;
  // Characters without a byte in the PC character set written as the
  // nearest it has ("’" as "'", "€" as "EUR"), each once per occurrence.
  std::vector<std::string> transliterated;
};

// Converts a field. Line breaks, tabs and other control characters become
// blanks, one for each (a CR LF pair gives one). A character the PC
// character set lacks is transliterated where glibc's iconv knows how.
PcText ToPcText(std::string_view utf8);

// Back to UTF-8 for showing a label's text.
std::string ToUtf8(const std::string& pcBytes);

}  // namespace pronset::csv
