/*
 * Reads lines and numbers from a stream buffer byte by byte, with Peek as the one place that
 * decides where the data ends. Next consumes what Peek saw, and the skip helpers build on both.
 * Both line reads leave the source just past the line end, or at the end of the data, so they can
 * be mixed in any order.
 */
#include "host/text_reader.h"

#include <string>

namespace host {

namespace {

constexpr int kEnd = -1;
constexpr int kCr = 13;
constexpr int kLf = 10;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == kCr || c == kLf; }

}  // namespace

int TextReader::Peek() {
  const auto c = source_.sgetc();
  if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) return kEnd;
  // The unsigned cast keeps byte 255 at 255; as a negative char it would look like kEnd.
  const int byte = static_cast<unsigned char>(std::streambuf::traits_type::to_char_type(c));
  // A Ctrl-Z is never consumed, so everything after it stays unread.
  return byte == kCtrlZ ? kEnd : byte;
}

int TextReader::Next() {
  const int c = Peek();
  if (c != kEnd) source_.sbumpc();
  return c;
}

void TextReader::SkipLineEnd() {
  const int c = Peek();
  if (c == kCr) {
    Next();
    // CR LF counts as one line end, while CR CR is two, the second being an empty line.
    if (Peek() == kLf) Next();
  } else if (c == kLf) {
    Next();
  }
}

void TextReader::SkipRestOfLine() {
  for (int c = Peek(); c != kEnd && !IsLineEnd(c); c = Peek()) Next();
  SkipLineEnd();
}

bool TextReader::AtEnd() { return Peek() == kEnd; }

std::string TextReader::ReadLine(std::size_t width) {
  std::string line;
  for (int c = Peek(); c != kEnd && !IsLineEnd(c) && line.size() < width; c = Peek()) {
    line.push_back(static_cast<char>(Next()));
  }
  // Needed after a cut as well: with width 3, "ABCDE" gives "ABC" and the next read starts on the
  // following line.
  SkipRestOfLine();
  return line;
}

NumberLine TextReader::ReadNumberLine() {
  NumberLine result;
  if (AtEnd()) return result;  // Missing

  while (IsBlank(Peek())) Next();
  int c = Peek();
  if (c == kEnd || IsLineEnd(c)) {
    SkipLineEnd();
    result.status = NumberLine::Status::Blank;
    return result;
  }

  // The first word: an optional sign and at least one digit, nothing else.
  // The magnitude stops growing past the 16-bit range so it cannot overflow.
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    Next();
    c = Peek();
  }
  bool wellFormed = c >= '0' && c <= '9';
  long magnitude = 0;
  for (; c != kEnd && !IsLineEnd(c) && !IsBlank(c); c = Peek()) {
    if (c >= '0' && c <= '9') {
      // 9999 may still grow to 99999, but a sixth digit is then dropped, and the range test below
      // refuses the result.
      if (magnitude <= 32768) magnitude = magnitude * 10 + (c - '0');
    } else {
      wellFormed = false;
    }
    Next();
  }
  SkipRestOfLine();

  const long value = negative ? -magnitude : magnitude;
  if (!wellFormed || value < -32768 || value > 32767) {
    result.status = NumberLine::Status::NotANumber;
    return result;
  }
  result.status = NumberLine::Status::Value;
  result.value = value;
  return result;
}

}  // namespace host
