/*
 * Prepares a program for direct calls, and searches the frames recorded by Delay for text at a
 * screen position. The searches share FrameText, which cuts a piece of one row out of a frame.
 * Time spent in Tone leaves no frame, so it is not part of the totals.
 */
#include "support/session.h"

#include "core/startup.h"
#include "screen/windows.h"

namespace testing_support {

Session& Session::Prepared() {
  pronset::SetInitialState(program);
  // Set after SetInitialState, so that the start values cannot overwrite it.
  program.MousePresent = host.DriverPresent();
  pronset::BuildWindowTable(program);
  return *this;
}

std::string FrameText(const Frame& frame, int column, int row, int length) {
  std::string text;
  // Columns and rows count from 1. Text running past the right edge comes back shorter, so it
  // never equals the longer text searched for.
  for (int x = column; x < column + length && x <= host::kScreenColumns; ++x) {
    text.push_back(static_cast<char>(frame.screen[row - 1][x - 1].ch));
  }
  return text;
}

long ShownMs(const std::vector<Frame>& frames, const std::string& text, int column, int row) {
  long total = 0;
  for (const Frame& f : frames) {
    if (FrameText(f, column, row, static_cast<int>(text.size())) == text) total += f.lengthMs;
  }
  return total;
}

long Session::ShownMs(const std::string& text, int column, int row) const {
  return testing_support::ShownMs(host.Frames(), text, column, row);
}

int Session::FirstFrameShowing(const std::string& text, int column, int row) const {
  const auto& frames = host.Frames();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (FrameText(frames[i], column, row, static_cast<int>(text.size())) == text) return static_cast<int>(i);
  }
  return -1;
}

std::uint8_t Session::AttrWhenShown(const std::string& text, int column, int row) const {
  const int frame = FirstFrameShowing(text, column, row);
  if (frame < 0) return 0;
  return host.Frames()[static_cast<std::size_t>(frame)].screen[row - 1][column - 1].attr;
}

}  // namespace testing_support
