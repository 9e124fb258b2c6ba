#pragma once
// Whether a file is plainly no printer stream: a picture, a document, a
// program or an archive, told by its first bytes, or binary data.
#include <string>
#include <string_view>

namespace preview {

// How much of the start of a file is looked at.
inline constexpr std::size_t kStreamCheckBytes = 64 * 1024;

// What `head` (the first bytes of a file) plainly is when it is no printer
// stream ("a PNG picture", "binary data"); empty when it may be one. Bytes
// that are neither printable nor ESC/P controls must be more than a third
// of those outside control sequences for binary data; the data of bit
// images and other sequences is passed over.
std::string NotAPrinterStream(std::string_view head);

}  // namespace preview
