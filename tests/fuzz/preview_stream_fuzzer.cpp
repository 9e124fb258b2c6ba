// A printer stream of any bytes: fed in one piece, byte by byte or in
// chunks of any sizes, it puts the same pages on paper; each page holds no
// more characters than the bound, and the number of pages grows no faster
// than the paper fed.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "preview/interpreter.h"

namespace {

using fuzzing::Require;

// What the pages printed amount to: their count and a hash of their runs.
struct Printed {
  std::uint64_t pages = 0;
  std::uint64_t hash = 14695981039346656037ull;
  std::uint64_t dropped = 0;

  void Mix(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ull;
    }
  }
  void Add(const preview::Page& page) {
    ++pages;
    std::size_t characters = 0;
    Mix(static_cast<std::uint64_t>(page.number));
    Mix(static_cast<std::uint64_t>(page.length));
    for (const preview::TextRun& run : page.runs) {
      Mix(static_cast<std::uint64_t>(run.x));
      Mix(static_cast<std::uint64_t>(run.y));
      Mix(run.advance);
      Mix(run.modes);
      for (const char c : run.text) Mix(static_cast<std::uint8_t>(c));
      characters += run.text.size();
      Require(run.y >= 0 && run.y < page.length, "a run lies on its page");
    }
    for (const preview::BitImage& image : page.images) {
      Mix(static_cast<std::uint64_t>(image.x));
      Mix(static_cast<std::uint64_t>(image.y));
      Mix(static_cast<std::uint64_t>(image.density));
      for (const char c : image.data) Mix(static_cast<std::uint8_t>(c));
      characters += image.data.size();
      Require(image.y >= 0 && image.y < page.length, "an image lies on its page");
    }
    Require(characters <= preview::Interpreter::kMaxPageCharacters,
            "a page holds no more characters and dots than the bound");
    Require(static_cast<std::uint64_t>(page.number) == pages, "pages are numbered from 1");
  }
  bool operator==(const Printed&) const = default;
};

constexpr int kPageLength = preview::kDefaultPageLines * preview::kLineHeight;

template <class Feeding>
Printed Print(Feeding feed) {
  Printed printed;
  preview::Interpreter printer(kPageLength, [&printed](const preview::Page& page) { printed.Add(page); });
  feed(printer);
  printer.Finish();
  printed.dropped = printer.DroppedCharacters();
  Require(printed.pages == static_cast<std::uint64_t>(printer.PagesDone()), "every page done was handed over");
  return printed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream = fuzzing::AsText(data, size);
  const Printed whole = Print([&](preview::Interpreter& p) { p.Feed(stream); });
  // The most paper one byte can feed is ESC J 255 on a page of 1/216 inch.
  Require(whole.pages <= 1 + 255 * size, "pages grow only with the paper fed");

  const Printed bytes = Print([&](preview::Interpreter& p) {
    for (std::size_t i = 0; i < stream.size(); ++i) p.Feed(stream.substr(i, 1));
  });
  Require(bytes == whole, "byte by byte the stream gives the same pages");

  std::minstd_rand sizes(static_cast<std::uint32_t>(size) * 2654435761u + (size > 0 ? data[0] : 0));
  const Printed chunks = Print([&](preview::Interpreter& p) {
    for (std::size_t at = 0; at < stream.size();) {
      const std::size_t n = std::min<std::size_t>(stream.size() - at, sizes() % 17);
      p.Feed(stream.substr(at, n));  // an empty chunk now and then too
      at += n;
    }
  });
  Require(chunks == whole, "in chunks the stream gives the same pages");
  return 0;
}
