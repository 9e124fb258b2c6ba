#pragma once
// DOS wildcard matching, as the directory search of DOS does it: a name and
// a pattern are each laid out as a base field of eight characters and an
// extension field of three, padded with blanks; in the pattern an asterisk
// fills the rest of its field with question marks, characters beyond a
// field's width are dropped, and a question mark matches any character of
// the name's field, a padding blank included. Letters a to z match their
// capitals. A pattern or a name with a second dot matches nothing.
#include <string_view>

namespace host {

bool MatchesDosPattern(std::string_view pattern, std::string_view dosName);

}  // namespace host
