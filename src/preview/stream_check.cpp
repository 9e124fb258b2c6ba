#include "preview/stream_check.h"

#include <array>
#include <cstdint>

#include "preview/sequence_shape.h"

namespace preview {

namespace {

struct Magic {
  std::string_view bytes;
  const char* what;
};

constexpr std::array<Magic, 6> kMagic = {{
    {"\x89PNG", "a PNG picture"},
    {"%PDF", "a PDF document"},
    {"\x7f"
     "ELF",
     "a program (ELF)"},
    {"PK\x03\x04", "a ZIP archive"},
    {"PK\x05\x06", "a ZIP archive"},
    {"\x1f\x8b", "gzip data"},
}};

// The controls a 9-pin printer acts on (besides ESC, which starts a sequence).
bool IsControl(std::uint8_t c) {
  switch (c) {
    case 0x07:  // BEL
    case 0x08:  // BS
    case 0x09:  // HT
    case 0x0a:  // LF
    case 0x0b:  // VT
    case 0x0c:  // FF
    case 0x0d:  // CR
    case 0x0e:  // SO
    case 0x0f:  // SI
    case 0x11:  // DC1
    case 0x12:  // DC2
    case 0x13:  // DC3
    case 0x14:  // DC4
    case 0x18:  // CAN
    case 0x7f:  // DEL
      return true;
    default:
      return false;
  }
}

// Bytes outside sequences that no printer would act on, and all such bytes.
struct Tally {
  std::size_t odd = 0;
  std::size_t looked = 0;
};

// Passes over the sequence at `at` (ESC first); returns where it ends.
std::size_t SkipSequence(std::string_view head, std::size_t at) {
  for (std::size_t length = 2; at + length <= head.size(); ++length) {
    const SequenceShape shape = ShapeOf(head.substr(at, length));
    if (shape.kind == SequenceShape::kNeedMore) continue;
    std::size_t end = at + shape.length + shape.data;
    if (shape.kind == SequenceShape::kUntilNul) {
      end = head.find('\0', at + shape.length);
      end = end == std::string_view::npos ? head.size() : end + 1;
    }
    return std::min(end, head.size());
  }
  return head.size();
}

}  // namespace

std::string NotAPrinterStream(std::string_view head) {
  for (const Magic& magic : kMagic) {
    if (head.starts_with(magic.bytes)) return magic.what;
  }
  head = head.substr(0, kStreamCheckBytes);
  Tally tally;
  for (std::size_t at = 0; at < head.size();) {
    const auto c = static_cast<std::uint8_t>(head[at]);
    if (c == 0x1b) {
      at = SkipSequence(head, at);
      continue;
    }
    ++tally.looked;
    if (c < 0x20 && !IsControl(c)) ++tally.odd;
    ++at;
  }
  if (tally.looked > 0 && tally.odd * 3 > tally.looked) return "binary data";
  return "";
}

}  // namespace preview
