#pragma once
// Reading text files by the DOS reading rules: a line ends at CR LF, CR or
// LF; a Ctrl-Z byte ends the file; a text read keeps at most the width
// asked for and skips the rest of its line.
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>

namespace host {

constexpr int kCtrlZ = 26;

struct NumberLine {
  enum class Status { Value, Missing, Blank, NotANumber };
  Status status = Status::Missing;
  long value = 0;  // 0 unless status is Value
};

class TextReader {
 public:
  // Reads from `source`, which must outlive the reader.
  explicit TextReader(std::streambuf& source) : source_(source) {}

  // True when no character is left (end of data or a Ctrl-Z byte).
  bool AtEnd();

  // One line; at most `width` characters are kept. At the end it gives "".
  std::string ReadLine(std::size_t width);

  // One line read as a number: its first word, after leading blanks, must
  // be a whole decimal number in the 16-bit range. A line that is missing
  // (end of file), blank, or starts with another word says so.
  NumberLine ReadNumberLine();

 private:
  int Peek();
  int Next();
  void SkipLineEnd();     // consumes CR LF, CR or LF when one is next
  void SkipRestOfLine();  // up to and including the line end

  std::streambuf& source_;
};

}  // namespace host
