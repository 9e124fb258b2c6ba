/*
 * Builds the bytes of the directory file, ending each line with CR LF, the last included.
 */
#include "csv/label_store.h"

#include "labelfile/label_format.h"

namespace pronset::csv {

std::string DirectoryFileBytes(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& line : DirectoryFileLines(entries)) bytes += line + "\r\n";
  return bytes;
}

}  // namespace pronset::csv
