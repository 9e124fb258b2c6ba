// PrintCurrentLabel in two columns on the scripted host: bytes produced per
// second, and the heap the job needs, which must not grow with the copies.
// The printer counts the bytes instead of keeping them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

#include "heap_counter.h"
#include "print/font_table.h"
#include "print/label_print.h"
#include "print/printer_channel.h"
#include "state/control.h"
#include "support/session.h"

namespace {

// A label of five lines on display, two columns, Bold Face, the printer
// channel open on LPT1 and the confirmation typed ahead.
std::unique_ptr<testing_support::Session> PreparedJob(int copies) {
  auto s = std::make_unique<testing_support::Session>();
  s->Prepared();
  pronset::Program& p = s->program;
  const char* lines[] = {"Ann Example", "1 Sample Road", "", "Testville", "TV1 2AB"};
  for (int n = 1; n <= 5; ++n) p.CurrentLabel.Lines[static_cast<std::size_t>(n)] = lines[n - 1];
  p.CurrentLabel.Present = true;
  p.CurrentLabel.FileName = "EXAMPLE.LAB";
  p.PrintOptions.FontIndex = 1;
  pronset::ApplyFont(p);
  p.PrintOptions.TwoColumns = true;
  p.PrintOptions.Copies = static_cast<std::int16_t>(copies);
  p.PrintOptions.Spaces = 1;
  p.Settings.PortName = "LPT1";
  pronset::OpenPrinterChannel(p, "LPT1");
  s->host.Printer().KeepBytes(false);
  s->host.Keys("Y");
  return s;
}

void BM_PrintCurrentLabelTwoColumns(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  std::uint64_t bytes = 0;
  std::size_t jobHeapPeak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto job = PreparedJob(copies);
    const std::size_t before = bench::LiveHeapBytes();
    bench::ResetHeapPeak();
    state.ResumeTiming();
    try {
      pronset::PrintCurrentLabel(job->program);
    } catch (const pronset::GoTo&) {
    }
    state.PauseTiming();
    jobHeapPeak = std::max(jobHeapPeak, bench::HeapPeakBytes() - before);
    bytes += job->host.Printer().ByteCount();
    job.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["bytes_per_job"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
  state.counters["job_heap_peak_bytes"] = static_cast<double>(jobHeapPeak);
  state.counters["max_rss_kb"] = static_cast<double>(bench::MaxResidentKb());
}

// One copy prints in the one-column layout; 2 and 200 are rows of two.
// Each job is timed alone, its set-up (a fresh program and directory) left
// out: a fixed number of jobs, or the library would run set-ups for a
// minute to gather half a second of printing.
BENCHMARK(BM_PrintCurrentLabelTwoColumns)->Arg(1)->Arg(2)->Arg(200)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
