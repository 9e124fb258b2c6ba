#pragma once
// The bytes of an address list as UTF-8 text: binary files refused, the
// character set found (or given) and converted with iconv.
#include <optional>
#include <string>
#include <string_view>

namespace pronset::csv {

enum class Encoding { Found, Utf8, Utf16, Windows1252, Latin1, Cp437 };

// The encoding an --encoding value names: utf-8, utf-16, windows-1252,
// latin1, cp437 (in any case); nothing for another.
std::optional<Encoding> EncodingNamed(const std::string& name);

// The bytes are no text: their first 64 KiB hold a NUL byte, or more than
// one control byte in twenty (tab, line ends, form feed and the Ctrl-Z
// that may end a DOS file not counted).
bool LooksBinary(std::string_view bytes);

// The bytes are valid UTF-8.
bool IsValidUtf8(std::string_view text);

struct DecodedList {
  std::string utf8;    // without a byte-order mark
  std::string notice;  // a line for the report when the encoding was a guess, else empty
};

// The list as UTF-8. Found: UTF-16 after its byte-order mark, UTF-8 (with
// or without its mark) when the bytes are valid UTF-8, a vCard file as it
// is (its values say their own character set), else Windows-1252 (with a
// notice). Nothing, and the reason in `error`, when the text is no text.
std::optional<DecodedList> DecodeList(std::string_view bytes, Encoding encoding, std::string& error);

}  // namespace pronset::csv
