/*
 * Maps errno values to short phrases and falls back on strerror for the rest.
 */
#include "csv/failure_cause.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace pronset::csv {

std::string CauseOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "permission denied";
    case ENOSPC:
    case EDQUOT:
      return "no space left";
    case EROFS:
      return "read-only file system";
    case ELOOP:
      return "a symbolic link";
    default:
      std::string words = std::strerror(error);
      // The cast to unsigned char matters because tolower is undefined for negative values, which
      // a plain char above 127 can be.
      if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
      return words;
  }
}

}  // namespace pronset::csv
