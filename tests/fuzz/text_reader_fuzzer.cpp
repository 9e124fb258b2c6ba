// The DOS reading rules over any bytes: the same reads give the same lines
// and numbers whether the bytes come from memory, in chunks of any size, or
// from a file; a line keeps no more than asked and holds no line end; a
// number is a 16-bit one; and every read before the end uses up a byte.
// The input's last four bytes choose the reads and the chunks; the rest is
// the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "host/dos_files.h"
#include "host/text_reader.h"
#include "scratch_directory.h"

namespace {

using fuzzing::Require;

// Hands the text out in chunks of the sizes given, so reads cross the
// buffer's ends at every place.
class ChunkedBuffer final : public std::streambuf {
 public:
  ChunkedBuffer(std::string text, std::vector<std::size_t> sizes) : text_(std::move(text)), sizes_(std::move(sizes)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (at_ >= text_.size()) return traits_type::eof();
    const std::size_t size = std::min(sizes_.empty() ? 1 : sizes_[next_++ % sizes_.size()], text_.size() - at_);
    char* first = text_.data() + at_;
    setg(first, first, first + size);
    at_ += size;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
  std::vector<std::size_t> sizes_;
  std::size_t at_ = 0;
  std::size_t next_ = 0;
};

struct Read {
  enum class Kind { Line, Number, AtEnd } kind;
  std::size_t width;
};

std::string Outcome(host::TextReader& in, const Read& read) {
  switch (read.kind) {
    case Read::Kind::Line: {
      const std::string line = in.ReadLine(read.width);
      Require(line.size() <= read.width, "a line keeps no more than asked");
      Require(line.find_first_of("\r\n\x1a") == std::string::npos, "a line holds no line end and no Ctrl-Z");
      return "L" + line;
    }
    case Read::Kind::Number: {
      const host::NumberLine number = in.ReadNumberLine();
      if (number.status == host::NumberLine::Status::Value) {
        Require(number.value >= -32768 && number.value <= 32767, "a number is a 16-bit one");
      } else {
        Require(number.value == 0, "a line without a number reads as 0");
      }
      return "N" + std::to_string(static_cast<int>(number.status)) + "," + std::to_string(number.value);
    }
    case Read::Kind::AtEnd:
      return in.AtEnd() ? "E1" : "E0";
  }
  return {};
}

std::vector<std::string> Outcomes(host::TextReader& in, const std::vector<Read>& reads) {
  std::vector<std::string> outcomes;
  for (const Read& read : reads) outcomes.push_back(Outcome(in, read));
  outcomes.push_back(in.AtEnd() ? "end" : "more");
  return outcomes;
}

// A file of the text in a directory made once for every run.
std::unique_ptr<host::TextFile> AsFile(const std::string& text) {
  static const fuzzing::ScratchDirectory directory;
  static host::DosFiles files(directory.Path());
  Require(files.WriteFile("TEXT.TXT", text), "the text file is written");
  return files.OpenText("TEXT.TXT");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::minstd_rand choices(input.ConsumeIntegral<std::uint32_t>());
  const std::string text = input.ConsumeRemainingBytesAsString();

  // Enough reads to use the whole text up: each read before the end takes a byte.
  static constexpr std::array<std::size_t, 8> kWidths = {0, 1, 2, 5, 12, 25, 31, std::string::npos};
  std::vector<Read> reads;
  for (std::size_t taking = 0; taking <= text.size();) {
    const auto kind = static_cast<Read::Kind>(choices() % 3);
    reads.push_back(Read{kind, kWidths[choices() % kWidths.size()]});
    if (kind != Read::Kind::AtEnd) ++taking;
  }
  std::vector<std::size_t> sizes;
  for (int i = 0; i < 7; ++i) sizes.push_back(1 + choices() % (i < 4 ? 3 : 4096));

  std::stringbuf memory(text);
  host::TextReader fromMemory(memory);
  const std::vector<std::string> expected = Outcomes(fromMemory, reads);
  Require(expected.back() == "end", "the reads use the whole text up");

  ChunkedBuffer chunks(text, sizes);
  host::TextReader fromChunks(chunks);
  Require(Outcomes(fromChunks, reads) == expected, "chunks read as the whole text does");

  const std::unique_ptr<host::TextFile> file = AsFile(text);
  Require(file != nullptr, "the text file opens");
  Require(Outcomes(file->Reader(), reads) == expected, "a file reads as its bytes in memory do");
  return 0;
}
