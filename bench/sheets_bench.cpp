// pronset4-sheets over 899 label files at 200 copies each (179,800
// labels) onto Avery L7160 (21 a sheet: 8,562 pages): pages per second
// into PDF, and into PNG pictures at 150 dpi on fewer copies; the heap's
// peak and the peak resident size at 20 and at 200 copies show that memory
// does not grow with the number of pages.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "heap_counter.h"
#include "sheets/runner.h"

namespace {

constexpr int kLabels = 899;
constexpr int kPerSheet = 21;

// A folder of 899 label files of five lines each, made once.
const std::string& LabelFolder() {
  static const std::string folder = [] {
    const std::string dir = "/tmp/sheets_bench_" + std::to_string(getpid());
    std::system(("mkdir -p '" + dir + "'").c_str());
    for (int i = 1; i <= kLabels; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "/N%05d.LAB", i);
      std::ofstream(dir + name, std::ios::binary)
          << "Mr John Smith " << i << "\r\n14 Orchard Lane\r\nLittle Hampton\r\nWestshire\r\nWS4 7QT\r\n";
    }
    return dir;
  }();
  return folder;
}

void RunSheets(benchmark::State& state, int copies, bool pictures) {
  sheets::Options options;
  options.templateName = "L7160";
  options.directory = LabelFolder();
  options.copies = copies;
  const std::string out = LabelFolder() + (pictures ? "/pics" : "/labels.pdf");
  if (pictures) {
    options.pdf.clear();
    options.pngFolder = out;
  } else {
    options.pdf = out;
  }
  const std::int64_t pages = (kLabels * copies + kPerSheet - 1) / kPerSheet;
  std::int64_t done = 0;
  std::size_t heapPeak = 0;
  for (auto _ : state) {
    bench::ResetHeapPeak();
    std::ostringstream listing, messages;
    if (sheets::RunSheets(options, listing, messages) != sheets::kExitDone) {
      state.SkipWithError(messages.str().c_str());
      break;
    }
    heapPeak = std::max(heapPeak, bench::HeapPeakBytes());
    done += pages;
  }
  std::system(("rm -rf '" + out + "'").c_str());
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
  state.counters["heap_peak_mb"] = static_cast<double>(heapPeak) / (1 << 20);
  state.counters["max_rss_mb"] = static_cast<double>(bench::MaxResidentKb()) / 1024;
}

void BM_Pdf20Copies(benchmark::State& state) { RunSheets(state, 20, false); }
void BM_Pdf200Copies(benchmark::State& state) { RunSheets(state, 200, false); }
void BM_Png150(benchmark::State& state) { RunSheets(state, 4, true); }

BENCHMARK(BM_Pdf20Copies)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Pdf200Copies)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Png150)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::system(("rm -rf '" + LabelFolder() + "'").c_str());
  return 0;
}
