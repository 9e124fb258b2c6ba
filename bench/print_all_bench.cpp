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
#include "print/font_table.h"
#include "print/print_jobs.h"
#include "print/printer_channel.h"
#include "state/control.h"
#include "support/session.h"

namespace {

constexpr int kLabelFiles = 899;
constexpr int kCopies = 200;

std::string LabelName(int n) {
  const std::string digits = std::to_string(n);
  return "L" + std::string(4 - digits.size(), '0') + digits + ".LAB";
}

// 899 label files of five lines, listed in the directory; no label on
// display; Bold Face, 200 copies; the printer channel open on LPT1.
std::unique_ptr<testing_support::Session> FullDirectory(bool twoColumns) {
  auto s = std::make_unique<testing_support::Session>();
  s->Prepared();
  pronset::Program& p = s->program;
  pronset::LabelDirectoryRecord& directory = p.LabelDirectory;
  directory.Names[1].clear();
  for (int n = 1; n <= kLabelFiles; ++n) {
    const std::string name = LabelName(n);
    s->host.PutFile(name, "Label " + std::to_string(n) + "\r\n1 Sample Road\r\n \r\nTestville\r\nTV1 2AB\r\n");
    directory.Names[static_cast<std::size_t>(n + 1)] = name;
  }
  directory.Count = kLabelFiles + 1;
  // The desktop drawn again at the end lists no names, so it never pauses.
  s->host.PutFile("LABEL.DAT", "1\r\n\r\n");
  p.PrintOptions.FontIndex = 1;
  pronset::ApplyFont(p);
  p.PrintOptions.TwoColumns = twoColumns;
  p.PrintOptions.Copies = kCopies;
  p.PrintOptions.Spaces = 1;
  p.Settings.PortName = "LPT1";
  pronset::OpenPrinterChannel(p, "LPT1");
  s->host.Printer().KeepBytes(false);
  return s;
}

void BM_PrintAllLabels(benchmark::State& state) {
  const bool twoColumns = state.range(0) != 0;
  auto job = FullDirectory(twoColumns);
  pronset::Program& p = job->program;
  std::size_t jobHeapPeak = 0;
  std::uint64_t bytesBefore = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The directory as the job found it: the redraw at the end reads LABEL.DAT.
    p.LabelDirectory.Count = kLabelFiles + 1;
    for (int n = 1; n <= kLabelFiles; ++n) p.LabelDirectory.Names[static_cast<std::size_t>(n + 1)] = LabelName(n);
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
