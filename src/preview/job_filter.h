#pragma once
// The jobs of a stream that holds several: the label program opens every
// job with its printer reset, ESC @ and then CAN, and a plain-file port
// keeps them all one after another. Passes on the bytes of the jobs chosen
// only, as if they had been printed alone.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace preview {

class JobFilter {
 public:
  using Sink = std::function<void(std::string_view)>;

  // Jobs `first` to `last` (from 1; `last` 0: to the end), or the last job
  // alone (its bytes are held until the stream ends).
  JobFilter(int first, int last, bool lastOnly, Sink sink);

  // The next bytes of the stream; a sequence may be split between calls.
  void Feed(std::string_view bytes);
  // End of the stream: passes on the held last job.
  void Finish();

  int Jobs() const { return jobs_; }  // jobs seen so far (at least 1 once a byte came)

 private:
  void Byte(char c);
  void Pass(std::string_view bytes);
  void StartJob();
  void Flush();

  int first_, last_;
  bool lastOnly_;
  Sink sink_;
  int jobs_ = 0;
  bool jobHasBytes_ = false;
  std::string held_;  // the last job so far, for lastOnly
  std::string out_;   // bytes of chosen jobs, passed on at the end of each Feed

  // Sequences read far enough to know where they end.
  std::string sequence_;
  std::uint64_t skip_ = 0;  // data bytes of a sequence still to pass
  bool untilNul_ = false;
  bool resetSeen_ = false;  // ESC @ just ended: a CAN next starts a job
};

}  // namespace preview
