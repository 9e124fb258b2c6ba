#include "host/dos_wildcard.h"

#include <string>

#include "host/cp437.h"

namespace host {

namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kExtensionWidth = 3;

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
    field.push_back(PcCapital(c));
  }
  field.resize(width, ' ');
  return field;
}

bool HasSecondDot(std::string_view name) {
  const std::size_t dot = name.find('.');
  return dot != std::string_view::npos && name.find('.', dot + 1) != std::string_view::npos;
}

// The eleven characters of base and extension.
std::string Fields(std::string_view name, bool wildcards) {
  const std::size_t dot = name.find('.');
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  return Field(name.substr(0, dot), kBaseWidth, wildcards) + Field(extension, kExtensionWidth, wildcards);
}

}  // namespace

bool MatchesDosPattern(std::string_view pattern, std::string_view dosName) {
  // A DOS name has one dot at most, and so has a pattern: "SETUP.D*.LAB"
  // matches nothing rather than every "SETUP.D??".
  if (HasSecondDot(pattern) || HasSecondDot(dosName)) return false;
  const std::string wanted = Fields(pattern, true);
  const std::string given = Fields(dosName, false);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] != '?' && wanted[i] != given[i]) return false;
  }
  return true;
}

}  // namespace host
