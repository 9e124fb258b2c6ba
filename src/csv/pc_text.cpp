#include "csv/pc_text.h"

#include <cstdio>

#include "csv/iconv_text.h"
#include "host/cp437.h"
#include "host/text_reader.h"

namespace pronset::csv {

namespace {

// One decoded character: its code, or -1 for a byte that starts no valid
// UTF-8 sequence; `length` is the number of bytes taken.
struct Decoded {
  long code;
  std::size_t length;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) return {-1, 1};
  long code = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return {-1, 1};
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and codes past Unicode are not UTF-8.
  constexpr long kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {-1, 1};
  return {code, static_cast<std::size_t>(extra) + 1};
}

// Bytes that a label file cannot hold inside a line: NUL, the line ends and
// the Ctrl-Z that ends the file.
bool FitsInLabelLine(int byte) { return byte != 0 && byte != '\n' && byte != '\r' && byte != host::kCtrlZ; }

std::string HexByte(unsigned char b) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", b);
  return text;
}

// The PC bytes iconv transliterates a character to; empty when it knows none.
std::string Transliteration(std::string_view utf8) {
  const Converted converted = ConvertText(utf8, "UTF-8", "CP437//TRANSLIT", "?");
  if (converted.unconvertible || converted.text.empty() || converted.text == "?") return {};
  for (const char c : converted.text) {
    if (!FitsInLabelLine(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) < 0x20) return {};
  }
  return converted.text;
}

}  // namespace

PcText ToPcText(std::string_view utf8) {
  PcText result;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Decoded c = DecodeAt(utf8, at);
    const std::string_view source = utf8.substr(at, c.length);
    at += c.length;
    if (c.code == '\r' && at < utf8.size() && utf8[at] == '\n') ++at;
    if (c.code >= 0 && (c.code < 0x20 || c.code == 0x7F)) {
      result.bytes.push_back(' ');
      continue;
    }
    const int byte = c.code < 0      ? -1
                     : c.code < 0x80 ? static_cast<int>(c.code)
                                     : host::UnicodeToCp437(static_cast<char32_t>(c.code));
    if (byte >= 0 && FitsInLabelLine(byte)) {
      result.bytes.push_back(static_cast<char>(byte));
      continue;
    }
    const std::string nearest = c.code < 0 ? std::string() : Transliteration(source);
    if (!nearest.empty()) {
      result.bytes += nearest;
      result.transliterated.emplace_back(source);
      continue;
    }
    result.bytes.push_back('?');
    result.replaced.push_back(c.code < 0 ? HexByte(static_cast<unsigned char>(source[0])) : std::string(source));
  }
  return result;
}

std::string ToUtf8(const std::string& pcBytes) { return host::Cp437ToUtf8(pcBytes); }

}  // namespace pronset::csv
