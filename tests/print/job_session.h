#pragma once
// Label files on disk and listed in the directory, a saved label on
// display, and the printer bytes the jobs over them give.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "print_session.h"

namespace print_tests {

using namespace std::string_literals;

inline const std::string kReset = "\x1b@\x18\x1b-\x00\x14\x1bW\x00"s;
inline const std::string kBold =
    "\x1b"
    "E";
inline const std::string kWide = "\x1bW\x01"s;
inline const std::string kSmallAgain = "\x1bW\x00\x14"s;  // ESC W 0, DC4

using Lines = std::array<std::string, 5>;
inline const Lines kAnn = {"Ann Able", "1 Ash Row", "", "Aton", "A1 1AA"};
inline const Lines kBob = {"Bob Brown", "2 Birch Rd", "Flat 2", "Bton", "B2 2BB"};
inline const Lines kCat = {"Cat Cole", "3 Cedar Way", "", "Cton", "C3 3CC"};
inline const Lines kNone = {"", "", "", "", ""};
inline const Lines kDisplayed = {"John Smith", "1 High St", "Flat 9", "Town", "AB1 2CD"};

inline std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

inline std::string FileOf(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += (line.empty() ? " " : line) + "\r\n";
  return bytes;
}

inline std::string EmptyLines(int n) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += "\r\n";
  return lines;
}

// A row of one label in a plain font: every line starts with the codes.
inline std::string SingleRow(const std::string& codes, const Lines& l, int spaces = 1) {
  std::string row;
  for (const std::string& line : l) row += codes + "    " + Pad(line, 29) + "\r\n";
  return row + EmptyLines(spaces);
}

inline std::string PairRow(const std::string& codes, const Lines& left, const Lines& right, int spaces = 1) {
  std::string row;
  for (std::size_t n = 0; n < 5; ++n) {
    row += codes + "    " + Pad(left[n], 29) + std::string(13, ' ') + Pad(right[n], 29) + "\r\n";
  }
  return row + EmptyLines(spaces);
}

// First Line Big alone in a row: line 1 double width after 2 spaces, the
// others switched back to normal width, all bold.
inline std::string FirstLineBigRow(const Lines& l) {
  std::string row = kWide + kBold + "  " + Pad(l[0], 17) + "\r\n";
  for (std::size_t n = 1; n < 5; ++n) row += kWide + kSmallAgain + kBold + "    " + Pad(l[n], 29) + "\r\n";
  return row + "\r\n";
}

inline std::string DoubleSizeRow(const Lines& l) {
  std::string row;
  for (const std::string& line : l) row += kWide + "  " + Pad(line, 17) + "\r\n";
  return row + "\r\n";
}

// A print session with label files on disk and listed in the directory,
// and a saved label on display.
struct JobSession : PrintSession {
  explicit JobSession(bool mouse = false) : PrintSession(mouse) {
    Label(kDisplayed[0], kDisplayed[1], kDisplayed[2], kDisplayed[3], kDisplayed[4]);
    host.PutFile("SMITH.LAB", FileOf(kDisplayed));
  }

  JobSession& Stored(const std::vector<std::pair<std::string, Lines>>& labels) {
    std::vector<std::string> names;
    for (const auto& [name, lines] : labels) {
      host.PutFile(name, FileOf(lines));
      names.push_back(name);
    }
    Listed(names);
    return *this;
  }

  Lines Displayed() const {
    const auto& slots = program.CurrentLabel.Lines;
    return {slots[1], slots[2], slots[3], slots[4], slots[5]};
  }
};

inline const std::string kPlain = "\x1b@";  // Draft Mode's code

}  // namespace print_tests
