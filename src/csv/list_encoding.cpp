/*
 * Turns the raw bytes of a list into UTF-8 text, or refuses them as binary. DecodeList first
 * settles whether the bytes are UTF-16, because that decides when the binary test can run, then
 * converts by the chosen encoding and strips a byte-order mark last. Conversions and the UTF-8
 * check both rest on ConvertText, and nothing is kept between calls.
 */
#include "csv/list_encoding.h"

#include <algorithm>

#include "csv/columns.h"
#include "csv/csv_text.h"
#include "csv/iconv_text.h"
#include "csv/vcard.h"

namespace pronset::csv {

namespace {

constexpr std::size_t kLookedAt = 64 * 1024;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr const char* kNotText = "not a text file: CSV or vCard expected";

// UTF-8 of bytes in an iconv character set; bytes it does not define give U+FFFD.
std::string FromCharset(std::string_view bytes, const char* charset) {
  return ConvertText(bytes, charset, "UTF-8", kReplacement).text;
}

std::string FromUtf16(std::string_view bytes) {
  // Without a mark, the little-endian form Windows writes.
  return FromCharset(bytes, IsUtf16(bytes) ? "UTF-16" : "UTF-16LE");
}

}  // namespace

// Converting UTF-8 to itself can fail only at invalid bytes, so a count of zero means valid. The
// "?" lands in text that is thrown away.
bool IsValidUtf8(std::string_view text) { return ConvertText(text, "UTF-8", "UTF-8", "?").unconvertible == 0; }

std::optional<Encoding> EncodingNamed(const std::string& name) {
  const std::string lower = AsciiLower(name);
  if (lower == "utf-8" || lower == "utf8") return Encoding::Utf8;
  if (lower == "utf-16" || lower == "utf16") return Encoding::Utf16;
  if (lower == "windows-1252" || lower == "cp1252") return Encoding::Windows1252;
  if (lower == "latin1" || lower == "iso-8859-1") return Encoding::Latin1;
  if (lower == "cp437") return Encoding::Cp437;
  return std::nullopt;
}

bool LooksBinary(std::string_view bytes) {
  const std::string_view start = bytes.substr(0, kLookedAt);
  std::size_t control = 0;
  for (const char c : start) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return true;
    const bool allowed = byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f' || byte == 0x1A;
    if ((byte < 0x20 && !allowed) || byte == 0x7F) ++control;
  }
  // This is 5 percent in whole numbers: of 100 bytes, 5 control bytes give 100 > 100, still text,
  // and 6 give 120 > 100, binary. Empty input gives 0 > 0 and counts as text.
  return control * 20 > start.size();
}

std::optional<DecodedList> DecodeList(std::string_view bytes, Encoding encoding, std::string& error) {
  const bool utf16 = encoding == Encoding::Utf16 || (encoding == Encoding::Found && IsUtf16(bytes));
  // UTF-16 holds NUL bytes by nature: judged once converted.
  if (!utf16 && LooksBinary(bytes)) {
    error = kNotText;
    return std::nullopt;
  }
  DecodedList list;
  switch (encoding) {
    case Encoding::Found:
      if (utf16) {
        // The vCard test must come before the fallback: converting the whole file as Windows-1252
        // would garble values that carry another CHARSET.
        list.utf8 = FromUtf16(bytes);
      } else if (IsValidUtf8(bytes) || LooksLikeVcard(WithoutByteOrderMark(bytes))) {
        list.utf8 = WithoutByteOrderMark(bytes);
      } else {
        list.utf8 = FromCharset(bytes, "WINDOWS-1252");
        list.notice = "not UTF-8: read as Windows-1252 (--encoding chooses another)";
      }
      break;
    case Encoding::Utf8:
      list.utf8 = WithoutByteOrderMark(bytes);
      break;
    case Encoding::Utf16:
      list.utf8 = FromUtf16(bytes);
      break;
    case Encoding::Windows1252:
      list.utf8 = FromCharset(bytes, "WINDOWS-1252");
      break;
    case Encoding::Latin1:
      list.utf8 = FromCharset(bytes, "ISO-8859-1");
      break;
    case Encoding::Cp437:
      list.utf8 = FromCharset(bytes, "CP437");
      break;
  }
  // The explicit std::string is a separate copy, made before list.utf8 is overwritten.
  list.utf8 = std::string(WithoutByteOrderMark(list.utf8));  // one iconv left in place
  if (utf16 && LooksBinary(list.utf8)) {
    error = kNotText;
    return std::nullopt;
  }
  return list;
}

}  // namespace pronset::csv
