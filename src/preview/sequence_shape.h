#pragma once
// How long an ESC sequence is, read from its first bytes: the printer's
// table of parameter counts, and the data lengths that bit images and
// extended commands give in their headers.
#include <cstddef>
#include <string_view>

namespace preview {

struct SequenceShape {
  enum Kind {
    kNeedMore,  // the bytes so far do not yet tell the length
    kComplete,  // `length` bytes in all, ESC included
    kSkipData,  // a header of `length` bytes, then `data` bytes to pass over
    kUntilNul,  // a header of `length` bytes, then a list ended by a NUL byte
  };
  Kind kind = kNeedMore;
  std::size_t length = 0;
  std::size_t data = 0;
};

// `sequence` starts with ESC and holds the bytes received so far.
SequenceShape ShapeOf(std::string_view sequence);

}  // namespace preview
