/*
 * Reads vCard text into cards and picks from a card the address to print. ParseVcards joins
 * physical lines into logical ones, splits each into name, parameters and raw value, and leaves it
 * to AddProperty to decode the properties it keeps. Decoding has a fixed order, quoted-printable,
 * then character set, then the split at semicolons, as each step needs the result of the one
 * before. CardAddress combines the chosen address with the card's names and organization. Lines
 * without a usable colon are skipped without a message.
 */
#include "csv/vcard.h"

#include <algorithm>

#include "csv/columns.h"
#include "csv/iconv_text.h"
#include "csv/list_encoding.h"

namespace pronset::csv {

namespace {

// The value is still encoded and escaped here; DecodedValue and ValueParts undo that later. The
// line number is that of the first physical line.
struct ContentLine {
  std::string name;                 // in capitals, without its group
  std::vector<std::string> params;  // as written, "TYPE=HOME" or 2.1's bare "HOME"
  std::string value;
  int line = 1;
};

// Changes ASCII letters only, whatever the locale, so bytes of UTF-8 sequences pass through
// intact.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The physical lines of the text, without their line ends.
std::vector<std::string> PhysicalLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\r' && text[k] != '\n') {
      lines.back().push_back(text[k]);
      continue;
    }
    // A CR LF pair counts as one line end, as does a lone CR or LF, which keeps the line numbers
    // right for each style.
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    lines.emplace_back();
  }
  return lines;
}

bool IsQuotedPrintable(const std::string& head) {
  return AsciiLower(head).find("quoted-printable") != std::string::npos;
}

// Logical lines: a line that starts with a blank or tab continues the one
// before (RFC 6350 folding); in a quoted-printable value a line ending in
// "=" continues with the next (the soft line break of 2.1).
std::vector<std::pair<std::string, int>> LogicalLines(std::string_view text) {
  std::vector<std::pair<std::string, int>> logical;
  int number = 0;
  bool softBreak = false;
  for (const std::string& line : PhysicalLines(text)) {
    ++number;
    // Tested before folding, so a line after a soft break keeps its leading blank: "a=" followed
    // by " b" gives "a b". softBreak is set only when the text ends in "=", so there is one to
    // remove.
    if (!logical.empty() && softBreak) {
      logical.back().first.pop_back();  // the "="
      logical.back().first += line;
    } else if (!logical.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      logical.back().first += line.substr(1);
    } else {
      logical.emplace_back(line, number);
    }
    // The joined line is examined, not the latest physical one, because a continuation has no
    // property head to tell its encoding.
    const std::string& now = logical.back().first;
    const std::size_t colon = now.find(':');
    softBreak = colon != std::string::npos && IsQuotedPrintable(now.substr(0, colon)) && now.ends_with('=');
  }
  return logical;
}

// Splits at `at` outside double quotes.
std::vector<std::string> SplitOutsideQuotes(const std::string& text, char at) {
  // The quotes stay in the parts; callers that want bare values erase them.
  std::vector<std::string> parts(1);
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == at && !quoted) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

std::optional<ContentLine> ParseContentLine(const std::string& text, int line) {
  bool quoted = false;
  std::size_t colon = std::string::npos;
  // A colon inside double quotes belongs to a parameter, so the search runs on to the first one
  // outside them.
  for (std::size_t k = 0; k < text.size() && colon == std::string::npos; ++k) {
    if (text[k] == '"') quoted = !quoted;
    if (text[k] == ':' && !quoted) colon = k;
  }
  if (colon == std::string::npos) return std::nullopt;
  std::vector<std::string> head = SplitOutsideQuotes(text.substr(0, colon), ';');
  ContentLine content;
  const std::string& name = head.front();
  // A group prefix ends at the last dot: "item1.ADR" becomes "ADR".
  content.name = Upper(name.substr(name.find('.') == std::string::npos ? 0 : name.rfind('.') + 1));
  content.params.assign(head.begin() + 1, head.end());
  content.value = text.substr(colon + 1);
  content.line = line;
  return content;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string QuotedPrintable(const std::string& value) {
  std::string bytes;
  for (std::size_t k = 0; k < value.size(); ++k) {
    // Both digits must exist and be hexadecimal, else the "=" is kept as it stands. "=C3" gives 12
    // * 16 + 3 = 195, the byte 0xC3.
    const int high = value[k] == '=' && k + 2 < value.size() ? HexDigit(value[k + 1]) : -1;
    const int low = high >= 0 ? HexDigit(value[k + 2]) : -1;
    if (low >= 0) {
      bytes.push_back(static_cast<char>(high * 16 + low));
      k += 2;
    } else {
      bytes.push_back(value[k]);
    }
  }
  return bytes;
}

// The value of a parameter ("CHARSET=..."), or empty.
std::string ParamValue(const ContentLine& content, std::string_view name) {
  for (const std::string& param : content.params) {
    const std::size_t equals = param.find('=');
    // `name` must be passed in small letters, since only the parameter's side is lowered. The
    // first match wins.
    if (equals != std::string::npos && AsciiLower(param.substr(0, equals)) == name) {
      std::string value = param.substr(equals + 1);
      std::erase(value, '"');
      return value;
    }
  }
  return {};
}

// The value as UTF-8 text: quoted-printable decoded, CHARSET converted.
std::string DecodedValue(const ContentLine& content) {
  std::string value = content.value;
  bool encoded = false;
  for (const std::string& param : content.params) encoded = encoded || IsQuotedPrintable(param);
  // Must come before the UTF-8 test, as the encoded form is plain ASCII and would pass. "=E9"
  // decodes to the lone byte 0xE9, which is not UTF-8 and is then read as Windows-1252 "é".
  if (encoded) value = QuotedPrintable(value);
  std::string charset = ParamValue(content, "charset");
  // Without a CHARSET, text that is not UTF-8 is what Windows wrote.
  if (charset.empty() && !IsValidUtf8(value)) charset = "WINDOWS-1252";
  if (!charset.empty() && AsciiLower(charset) != "utf-8") {
    value = ConvertText(value, charset.c_str(), "UTF-8", "\xEF\xBF\xBD").text;
  }
  return value;
}

// The parts of a structured value split at ";", each unescaped: "\n" a
// line break, "\," "\;" "\\" the character; an unescaped "," (a list in
// one part) a blank.
std::vector<std::string> ValueParts(const std::string& value) {
  std::vector<std::string> parts(1);
  for (std::size_t k = 0; k < value.size(); ++k) {
    const char c = value[k];
    if (c == '\\' && k + 1 < value.size()) {
      // Stepping over the escaped character keeps "\;" from splitting: "Main\, 5;Rome" gives
      // "Main, 5" and "Rome". A backslash at the very end is kept.
      const char next = value[++k];
      parts.back().push_back(next == 'n' || next == 'N' ? '\n' : next);
    } else if (c == ';') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c == ',' ? ' ' : c);
    }
  }
  return parts;
}

// The TYPE values of an address, in small letters (3.0's "TYPE=home,work",
// 4.0's "PREF=1", 2.1's bare "HOME").
std::vector<std::string> TypesOf(const ContentLine& content) {
  std::vector<std::string> types;
  for (const std::string& param : content.params) {
    const std::size_t equals = param.find('=');
    const std::string key = AsciiLower(param.substr(0, equals));
    if (equals == std::string::npos) {
      types.push_back(key);
    } else if (key == "type") {
      std::string list = AsciiLower(param.substr(equals + 1));
      // The quotes go before the split, so a quoted "home,work" still gives two types.
      std::erase(list, '"');
      for (const std::string& type : SplitOutsideQuotes(list, ',')) types.push_back(type);
    } else if (key == "pref") {
      // The number is not compared: PREF=50 counts the same as PREF=1.
      types.push_back("pref");
    }
  }
  return types;
}

// Writers may leave off trailing parts, so a missing one reads as empty.
std::string Part(const std::vector<std::string>& parts, std::size_t k) { return k < parts.size() ? parts[k] : ""; }

VcardAddress AddressOf(const ContentLine& content) {
  const std::vector<std::string> parts = ValueParts(DecodedValue(content));
  VcardAddress address;
  address.types = TypesOf(content);
  // PO box; extended address; street; locality; region; postal code; country.
  std::string street = Part(parts, 2);
  const std::string extended = Part(parts, 1), box = Part(parts, 0);
  // Each part that is not blank gets a line of its own below the street: "1 Main St" with extended
  // "Apt 4" and no box gives "1 Main St", line break, "Apt 4".
  for (const std::string& more : {extended, box}) {
    if (more.find_first_not_of(' ') != std::string::npos) street += (street.empty() ? "" : "\n") + more;
  }
  address.parts.street = street;
  address.parts.city = Part(parts, 3);
  address.parts.state = Part(parts, 4);
  address.parts.postalCode = Part(parts, 5);
  address.parts.country = Part(parts, 6);
  return address;
}

void AddProperty(Vcard& card, const ContentLine& content) {
  if (content.name == "FN") card.formattedName = ValueParts(DecodedValue(content)).front();
  // Only the first part is kept, so "Acme;Sales" gives "Acme".
  if (content.name == "ORG") card.organization = ValueParts(DecodedValue(content)).front();
  if (content.name == "N") {
    const std::vector<std::string> parts = ValueParts(DecodedValue(content));
    card.familyName = Part(parts, 0);
    card.givenName = Part(parts, 1);
  }
  if (content.name == "ADR") card.addresses.push_back(AddressOf(content));
}

bool HasType(const VcardAddress& address, const char* type) {
  return std::find(address.types.begin(), address.types.end(), type) != address.types.end();
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool LooksLikeVcard(std::string_view utf8) {
  // A byte-order mark is not among the characters skipped, so it must be removed before this call.
  const std::size_t start = utf8.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  const std::string first(utf8.substr(start, 11));
  return Upper(first) == "BEGIN:VCARD";
}

std::vector<Vcard> ParseVcards(std::string_view utf8) {
  std::vector<Vcard> cards;
  bool inCard = false;
  for (const auto& [text, line] : LogicalLines(utf8)) {
    const auto content = ParseContentLine(text, line);
    if (!content) continue;
    const std::string value = Upper(Trimmed(content->value));
    if (content->name == "BEGIN" && value == "VCARD") {
      // The card is added at BEGIN, so one whose END is missing is still returned.
      cards.push_back(Vcard{line, {}, {}, {}, {}, {}});
      inCard = true;
    } else if (content->name == "END" && value == "VCARD") {
      inCard = false;
    } else if (inCard) {
      AddProperty(cards.back(), *content);
    }
  }
  return cards;
}

std::optional<Address> CardAddress(const Vcard& card, AddressChoice choice) {
  if (card.addresses.empty()) return std::nullopt;
  const char* wanted = choice == AddressChoice::Home ? "home" : choice == AddressChoice::Work ? "work" : "pref";
  auto chosen = std::find_if(card.addresses.begin(), card.addresses.end(),
                             [&](const VcardAddress& a) { return HasType(a, wanted); });
  // A card without the wanted type falls back to its preferred address. For Preferred the first
  // search already looked for "pref", so a second would find nothing new.
  if (chosen == card.addresses.end() && choice != AddressChoice::Preferred) {
    chosen = std::find_if(card.addresses.begin(), card.addresses.end(),
                          [](const VcardAddress& a) { return HasType(a, "pref"); });
  }
  // The list is not empty, as checked at the top, so the first address always exists.
  if (chosen == card.addresses.end()) chosen = card.addresses.begin();
  Address address = chosen->parts;
  const std::string given = Trimmed(card.givenName), family = Trimmed(card.familyName);
  const std::string fromN = given.empty() ? family : family.empty() ? given : given + " " + family;
  // A formatted name of blanks counts as absent; then given "Ann" and family "Lee" make "Ann Lee".
  // With one of the two missing, the other stands alone without a stray blank.
  address.name = Trimmed(card.formattedName).empty() ? fromN : Trimmed(card.formattedName);
  address.familyName = family;
  address.company = Trimmed(card.organization);
  return address;
}

}  // namespace pronset::csv
