#pragma once
// The PC character set (code page 437) to and from Unicode.
#include <cstdint>
#include <string>

namespace host {

// The Unicode character that shows PC byte `b` (0 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t b);

// The PC byte for a Unicode character, or -1 when the code page has none.
int UnicodeToCp437(char32_t c);

// Letters a to z in capitals, as DOS makes names: every other byte (the
// accented letters of the PC set among them) stays as it is.
char PcCapital(char c);
std::string PcCapitals(std::string bytes);

// PC bytes to UTF-8, byte by byte through the table above.
std::string Cp437ToUtf8(const std::string& bytes);

// UTF-8 text to PC bytes; false when a character has no byte or the text is not valid UTF-8.
bool Utf8ToCp437(const std::string& utf8, std::string& bytes);

}  // namespace host
