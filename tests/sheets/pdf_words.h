#pragma once
// The words of a PDF as poppler's pdftotext -bbox gives them: where each
// landed, in points from its page's top left.
#include <cstdlib>
#include <map>
#include <regex>
#include <string>

#include "scratch_folder.h"

namespace sheets_tests {

// A word of the PDF, on its page (from 1).
struct Word {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of the PDF `pdf` of `folder`, by their text (the first of
// each text).
inline std::map<std::string, Word> PdfWords(const ScratchFolder& folder, const std::string& pdf) {
  std::system(("pdftotext -bbox '" + folder.Path(pdf) + "' '" + folder.Path(".bbox") + "'").c_str());
  const std::string html = folder.Read(".bbox");
  std::map<std::string, Word> words;
  const std::regex item(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  int page = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m.str(0) == "<page ") {
      ++page;
      continue;
    }
    words.emplace(m.str(5),
                  Word{page, std::stod(m.str(1)), std::stod(m.str(2)), std::stod(m.str(3)), std::stod(m.str(4))});
  }
  return words;
}

}  // namespace sheets_tests
