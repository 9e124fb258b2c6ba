/*
 * Cuts a stream into jobs and passes on the chosen ones. Byte follows each sequence to its end, so
 * an ESC @ within image data is not taken for a reset, and a real reset waits for the next byte to
 * show whether it opens a job. Chosen bytes leave at the end of each Feed; in last-job mode they
 * wait for Finish, which must come last.
 */
#include "preview/job_filter.h"

#include <utility>

#include "preview/sequence_shape.h"

namespace preview {

namespace {

constexpr char kEsc = 0x1b;
constexpr char kCan = 0x18;
constexpr std::string_view kReset = "\x1b@";

}  // namespace

JobFilter::JobFilter(int first, int last, bool lastOnly, Sink sink)
    : first_(first), last_(last), lastOnly_(lastOnly), sink_(std::move(sink)) {}

void JobFilter::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (skip_ > 0) {  // bit image data and the like pass whole
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, bytes.size() - i));
      Pass(bytes.substr(i, n));
      skip_ -= n;
      i += n - 1;
      continue;
    }
    Byte(bytes[i]);
  }
  Flush();
}

void JobFilter::Byte(char c) {
  if (resetSeen_) {
    resetSeen_ = false;
    // The job starts before the reset is passed on, so ESC @ belongs to the new job.
    if (c == kCan) StartJob();
    Pass(kReset);
  }
  if (untilNul_) {
    untilNul_ = c != '\0';
    return Pass(std::string_view(&c, 1));
  }
  if (sequence_.empty()) {
    if (c != kEsc) return Pass(std::string_view(&c, 1));
    sequence_.assign(1, c);  // held until it is known whether it is ESC @
    return;
  }
  sequence_ += c;
  const SequenceShape shape = ShapeOf(sequence_);
  if (shape.kind == SequenceShape::kNeedMore) return;
  if (sequence_ == kReset) {
    sequence_.clear();
    resetSeen_ = true;  // passed on once the next byte tells which job it opens
    return;
  }
  Pass(sequence_);
  sequence_.clear();
  if (shape.kind == SequenceShape::kSkipData) skip_ = shape.data;
  if (shape.kind == SequenceShape::kUntilNul) untilNul_ = true;
}

void JobFilter::StartJob() {
  Flush();
  // Bytes ahead of the first ESC @ CAN already count as job 1, so the job opened there is number
  // 2.
  if (jobs_ == 0 || jobHasBytes_) ++jobs_;
  jobHasBytes_ = false;
  if (lastOnly_) held_.clear();
}

void JobFilter::Pass(std::string_view bytes) {
  if (bytes.empty()) return;
  if (jobs_ == 0) jobs_ = 1;
  jobHasBytes_ = true;
  if (lastOnly_) {
    held_.append(bytes);
  } else if (jobs_ >= first_ && (last_ == 0 || jobs_ <= last_)) {
    out_.append(bytes);
  }
}

void JobFilter::Flush() {
  if (!out_.empty()) sink_(out_);
  out_.clear();
}

void JobFilter::Finish() {
  if (resetSeen_) {
    resetSeen_ = false;
    Pass(kReset);
  }
  // A sequence cut off by the end is passed on as it stands.
  Pass(sequence_);
  sequence_.clear();
  Flush();
  if (lastOnly_ && !held_.empty()) sink_(held_);
  held_.clear();
}

}  // namespace preview
