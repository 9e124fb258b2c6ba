// The label directory over 899 label files: a scan (which lists the labels)
// and a listing of all 30 pages, on the scripted host over a real directory.
// Its clock is virtual, so the wall time measured is what the program spends
// beyond the pauses and tones it is told to make; those are reported as
// virtual_ms.
//   cmake -S . -B build-bench -G Ninja -DPRONSET_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target storage_bench && build-bench/bench/storage_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/startup.h"
#include "listing/listing.h"
#include "screen/windows.h"
#include "storage/label_directory.h"
#include "support/scripted_host.h"

namespace {

constexpr int kLabelFiles = 899;
constexpr int kPausesPerListing = 29;  // 30 pages of 30 names

struct Desk {
  testing_support::ScriptedHost host;
  pronset::Program program{host.GetHost()};
  Desk() {
    for (int i = 1; i <= kLabelFiles; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "L%05d.LAB", (i * 7919) % 100000);  // not in byte order
      host.PutFile(name, "Name\r\nStreet\r\nTown\r\n \r\nCode\r\n");
    }
    pronset::SetInitialState(program);
    program.MousePresent = false;
    pronset::BuildWindowTable(program);
  }
  long Pages() { return program.ListPageCount; }
};

Desk& SharedDesk() {
  static Desk desk;
  return desk;
}

// A scan, whose listing is turned to its last page, then T)urn Page.
void BM_ScanAndListing899(benchmark::State& state) {
  Desk& d = SharedDesk();
  long virtualMs = 0;
  for (auto _ : state) {
    for (int i = 0; i < 2 * kPausesPerListing; ++i) d.host.Keys(" ");
    const long before = d.host.NowMs();
    pronset::ScanLabelFiles(d.program);
    pronset::ShowListing(d.program);
    virtualMs = d.host.NowMs() - before;
  }
  if (d.program.LabelDirectory.Count != kLabelFiles + 1 || d.Pages() != 30) state.SkipWithError("wrong directory");
  state.counters["virtual_ms"] = static_cast<double>(virtualMs);
}
BENCHMARK(BM_ScanAndListing899)->Unit(benchmark::kMillisecond);

// The scan alone: directory search, insertion, "LABEL.DAT" written and read
// back, the first page; Esc stops the listing at its first pause.
void BM_Scan899(benchmark::State& state) {
  Desk& d = SharedDesk();
  for (auto _ : state) {
    d.host.Esc();
    pronset::ScanLabelFiles(d.program);
  }
}
BENCHMARK(BM_Scan899)->Unit(benchmark::kMillisecond);

// The directory search alone, over the real directory.
void BM_DirectorySearch899(benchmark::State& state) {
  Desk& d = SharedDesk();
  for (auto _ : state) {
    int found = 0;
    for (std::string name = pronset::FindFirstName(d.program, "*.LAB"); !name.empty();
         name = pronset::FindNextName(d.program)) {
      ++found;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_DirectorySearch899)->Unit(benchmark::kMillisecond);

// The listing alone: "LABEL.DAT" read and 30 pages written.
void BM_Listing899(benchmark::State& state) {
  Desk& d = SharedDesk();
  d.host.Esc();
  pronset::ScanLabelFiles(d.program);
  for (auto _ : state) {
    for (int i = 0; i < kPausesPerListing; ++i) d.host.Keys(" ");
    pronset::ShowListing(d.program);
  }
}
BENCHMARK(BM_Listing899)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
