// PrintAllLabels over a full directory (899 label files) at 200 copies on
// the scripted host's virtual clock: labels printed per second, the heap
// the job needs at its peak, and the peak resident size. The printer counts
// the bytes instead of keeping them, so the stream costs no memory here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "heap_counter.h"
#include "print/print_jobs.h"
#include "print_all_job.h"
#include "state/control.h"
#include "support/session.h"

namespace {

constexpr int kLabelFiles = 899;
constexpr int kCopies = 200;

void BM_PrintAllLabels(benchmark::State& state) {
  const bool twoColumns = state.range(0) != 0;
  auto job = bench::PrintAllJob(kLabelFiles, kCopies, twoColumns);
  // The printer counts the bytes instead of keeping them.
  job->host.Printer().KeepBytes(false);
  pronset::Program& p = job->program;
  std::size_t jobHeapPeak = 0;
  std::uint64_t bytesBefore = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::ListPrintAllLabels(p, kLabelFiles);
    job->host.Keys("Y");
    bytesBefore = job->host.Printer().ByteCount();
    const std::size_t before = bench::LiveHeapBytes();
    bench::ResetHeapPeak();
    state.ResumeTiming();
    try {
      pronset::PrintAllLabels(p);
    } catch (const pronset::GoTo&) {
    }
    state.PauseTiming();
    jobHeapPeak = std::max(jobHeapPeak, bench::HeapPeakBytes() - before);
    state.ResumeTiming();
  }
  const double labels = static_cast<double>(kLabelFiles) * kCopies;
  state.counters["labels_per_second"] =
      benchmark::Counter(labels * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes_per_job"] = static_cast<double>(job->host.Printer().ByteCount() - bytesBefore);
  state.counters["job_heap_peak_bytes"] = static_cast<double>(jobHeapPeak);
  state.counters["max_rss_kb"] = static_cast<double>(bench::MaxResidentKb());
}

// One label a row, and two.
BENCHMARK(BM_PrintAllLabels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
