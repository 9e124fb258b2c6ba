#pragma once
// The rules for label file names typed by the user.
#include <string>
#include <string_view>

#include "labelfile/label_format.h"
#include "state/program.h"

namespace pronset {

inline constexpr const char* kForbiddenNameMessage =
    "DOS Will Not Allow . : \\ \" < > , + = / ; or ? In The File Name !";

// A file counts as present when it can be opened for reading.
bool FileExists(Program& p, const std::string& name);

// The forbidden-character message at column 5 in red, the error tone, the pause.
void ShowForbiddenNameMessage(Program& p, int pauseMs);

// Its fourth character from the end is a dot: the name has a three-character extension.
bool HasThreeCharExtension(const std::string& name);

// The DOS wildcards, which a typed name may not hold either.
bool HasWildcardChar(const std::string& name);

// The most characters of the name the delete prompt takes, typed or picked.
constexpr std::size_t kEraseNameLength = 15;

// A typed name that stands for no name at all: empty or a single blank.
bool IsNoName(const std::string& name);

}  // namespace pronset
