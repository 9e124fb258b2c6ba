/*
 * Translates between code page 437 bytes, Unicode characters and UTF-8, and makes capitals of PC
 * bytes. Cp437ToUnicode reads two fixed tables, and the reverse map is built from it on first use,
 * so the two directions follow from the same data. The string functions work a character at a time
 * on top of these. The capitals have a byte table of their own and do not go through Unicode.
 */
#include "host/cp437.h"

#include <array>
#include <unordered_map>

namespace host {

namespace {

// Glyphs of bytes 0 to 31 and 127 as the PC shows them, then 128 to 255.
constexpr std::array<char32_t, 32> kLow = {U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660',
                                           U'\u2022', U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A',
                                           U'\u266B', U'\u263C', U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6',
                                           U'\u00A7', U'\u25AC', U'\u21A8', U'\u2191', U'\u2193', U'\u2192', U'\u2190',
                                           U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// Indexed by the byte less 128: byte 0x81 is entry 1, ü. The order is the mapping, and
// ReverseTable is built from it, so a moved entry changes both directions.
constexpr std::array<char32_t, 128> kHigh = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7', U'\u00EA', U'\u00EB',
    U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5', U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4',
    U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9', U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5',
    U'\u20A7', U'\u0192', U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB', U'\u2591', U'\u2592',
    U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556', U'\u2555', U'\u2563', U'\u2551', U'\u2557',
    U'\u255D', U'\u255C', U'\u255B', U'\u2510', U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C',
    U'\u255E', U'\u255F', U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B', U'\u256A', U'\u2518',
    U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580', U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0',
    U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4', U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6',
    U'\u03B5', U'\u2229', U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0'};

// Built at the first call and never deleted, so a reference to it holds until the program ends.
const std::unordered_map<char32_t, std::uint8_t>& ReverseTable() {
  static const auto* table = [] {
    auto* map = new std::unordered_map<char32_t, std::uint8_t>;
    // Byte 0 is left out: it shows as a blank, and a blank has to go back to byte 32.
    for (int b = 255; b >= 1; --b) (*map)[Cp437ToUnicode(static_cast<std::uint8_t>(b))] = static_cast<std::uint8_t>(b);
    // Written last, so printable ASCII maps to itself whatever the loop above stored.
    for (char32_t c = 32; c < 127; ++c) (*map)[c] = static_cast<std::uint8_t>(c);
    return map;
  }();
  return *table;
}

// ü (U+00FC) takes the two-byte branch and becomes C3 BC; U+2302 takes the three-byte one and
// becomes E2 8C 82.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

// Byte 127 lies outside both tables and is tested before the ASCII range, which would give the
// control character U+007F instead of its glyph.
char32_t Cp437ToUnicode(std::uint8_t b) {
  if (b < 32) return kLow[b];
  if (b == 127) return U'\u2302';
  if (b < 128) return b;
  return kHigh[b - 128];
}

// The table is keyed by glyph, so U+263A gives 1 but the control characters, such as U+000A, give
// -1.
int UnicodeToCp437(char32_t c) {
  const auto& table = ReverseTable();
  const auto found = table.find(c);
  return found == table.end() ? -1 : found->second;
}

// Control bytes come out as their glyphs: byte 10 becomes U+25D9, not a line break.
std::string Cp437ToUtf8(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) AppendUtf8(out, Cp437ToUnicode(b));
  return out;
}

// On false, `bytes` holds what was converted before the fault, so go by the result first. It must
// not be the same string as `utf8`, since it is cleared at the start.
bool Utf8ToCp437(const std::string& utf8, std::string& bytes) {
  bytes.clear();
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The number of bytes that follow the lead: 0xC3 gives 1, 0xE2 gives 2. A continuation byte in
    // the lead's place, such as 0x82, gives -1.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // i + extra is the index of the character's last byte, so a text cut off inside a character
    // ends here, before the loop reads past it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
      return false;
    }
    // The mask keeps the lead's own bits, five, four or three of them. For C3 BC that is 3, and
    // the loop makes it (3 << 6) | 0x3C = 0xFC, ü.
    char32_t c = extra == 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    // ASCII skips the table, which has no control characters: a line break stays byte 10.
    const int b = c < 0x80 ? static_cast<int>(c) : UnicodeToCp437(c);
    if (b < 0) return false;
    bytes.push_back(static_cast<char>(b));
  }
  return true;
}

namespace {

// MS-DOS's upper-case table for code page 437, bytes 128 to 165; the bytes
// above stay as they are.
constexpr std::uint8_t kUpperFrom128[] = {
    0x80, 0x9A, 0x90, 0x41, 0x8E, 0x41, 0x8F, 0x80,  // Ç ü é â ä à å ç
    0x45, 0x45, 0x45, 0x49, 0x49, 0x49, 0x8E, 0x8F,  // ê ë è ï î ì Ä Å
    0x90, 0x92, 0x92, 0x4F, 0x99, 0x4F, 0x55, 0x55,  // É æ Æ ô ö ò û ù
    0x59, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,  // ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x41, 0x49, 0x4F, 0x55, 0xA5, 0xA5,              // á í ó ú ñ Ñ
};

}  // namespace

// The byte is taken as unsigned, because char may be signed and the table's index must not be
// negative. 0x81 (ü) reads entry 1 and becomes 0x9A (Ü); 0xA0 (á) reads entry 32 and becomes a
// plain A.
char PcCapital(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 'a' + 'A');
  if (b >= 0x80 && b < 0x80 + sizeof kUpperFrom128) return static_cast<char>(kUpperFrom128[b - 0x80]);
  return c;
}

std::string PcCapitals(std::string bytes) {
  for (char& c : bytes) c = PcCapital(c);
  return bytes;
}

}  // namespace host
