#pragma once
// The PC character set (code page 437) to and from Unicode.
#include <cstdint>
#include <string>

namespace host {

// The Unicode character that shows PC byte `b` (0 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t b);

// The PC byte for a Unicode character, or -1 when the code page has none.
int UnicodeToCp437(char32_t c);

// A byte in capitals, as DOS makes names: a to z, and the accented letters
// through the upper-case table of code page 437, which gives the letters
// with a capital in the set their capital (ü is Ü, ñ is Ñ) and the others
// the plain letter (â and à are A). Every other byte stays as it is.
char PcCapital(char c);
std::string PcCapitals(std::string bytes);

// PC bytes to UTF-8, byte by byte through the table above.
std::string Cp437ToUtf8(const std::string& bytes);

// UTF-8 text to PC bytes; false when a character has no byte or the text is not valid UTF-8.
bool Utf8ToCp437(const std::string& utf8, std::string& bytes);

}  // namespace host
