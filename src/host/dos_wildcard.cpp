#include "host/dos_wildcard.h"

#include <string>

namespace host {

namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kExtensionWidth = 3;

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// One field, padded with blanks to `width`; with wildcards on, an asterisk
// fills the rest of the field with question marks.
std::string Field(std::string_view part, std::size_t width, bool wildcards) {
  std::string field;
  for (const char c : part) {
    if (field.size() == width) break;
    if (wildcards && c == '*') {
      field.resize(width, '?');
      break;
    }
    field.push_back(Capital(c));
  }
  field.resize(width, ' ');
  return field;
}

// The eleven characters of base and extension; the extension ends at a second dot.
std::string Fields(std::string_view name, bool wildcards) {
  const std::size_t dot = name.find('.');
  std::string_view extension;
  if (dot != std::string_view::npos) {
    extension = name.substr(dot + 1);
    extension = extension.substr(0, extension.find('.'));
  }
  return Field(name.substr(0, dot), kBaseWidth, wildcards) + Field(extension, kExtensionWidth, wildcards);
}

}  // namespace

bool MatchesDosPattern(std::string_view pattern, std::string_view dosName) {
  const std::string wanted = Fields(pattern, true);
  const std::string given = Fields(dosName, false);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] != '?' && wanted[i] != given[i]) return false;
  }
  return true;
}

}  // namespace host
