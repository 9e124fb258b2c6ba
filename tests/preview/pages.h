#pragma once
// Streams run through the interpreter, and the pages it hands over.
#include <string>
#include <string_view>
#include <vector>

#include "preview/interpreter.h"
#include "preview/page_model.h"

namespace preview_tests {

using namespace std::string_literals;

inline std::vector<preview::Page> PagesOf(std::string_view bytes, int lines = 66) {
  std::vector<preview::Page> pages;
  preview::Interpreter printer(lines * preview::kLineHeight, [&](const preview::Page& p) { pages.push_back(p); });
  printer.Feed(bytes);
  printer.Finish();
  return pages;
}

// The first `count` rows of a page's text grid.
inline std::vector<std::string> Rows(const preview::Page& page, std::size_t count) {
  std::vector<std::string> grid = preview::TextGrid(page);
  grid.resize(count);
  return grid;
}

// Text in double width as the grid shows it: each character then a blank.
inline std::string Wide(const std::string& text) {
  std::string wide;
  for (char c : text) {
    wide += c;
    wide += ' ';
  }
  while (!wide.empty() && wide.back() == ' ') wide.pop_back();
  return wide;
}

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace preview_tests
