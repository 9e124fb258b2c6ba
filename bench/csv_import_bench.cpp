// pronset4-csv over a full directory: importing a list of 899 rows into an
// empty directory (899 label files and LABEL.DAT, all or nothing: written
// under temporary names, synced once, renamed under a journal), and
// exporting those 899 labels. On the real file system; wall time.
//   cmake -S . -B build-bench -G Ninja -DPRONSET_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target csv_import_bench && build-bench/bench/csv_import_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "csv/export_run.h"
#include "csv/import_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 899;

// Rows as an address book writes them: a header, some without a company.
std::string AddressList() {
  std::string csv = "Name,Company,Street,Town,Post code\r\n";
  for (int i = 1; i <= kRows; ++i) {
    const std::string n = std::to_string(i);
    csv += "Customer " + n + "," + (i % 3 ? "" : "\"Firm " + n + ", Ltd\"") + "," + n + " High Street,Town " + n +
           ",TV" + n + " 2AB\r\n";
  }
  return csv;
}

struct Scratch {
  fs::path dir = fs::temp_directory_path() /
                 ("pronset-csv-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  Scratch() { Empty(); }
  ~Scratch() { fs::remove_all(dir); }
  void Empty() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  long LabelFiles() const {
    long n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) n += entry.path().extension() == ".LAB";
    return n;
  }
};

void BM_Import899Rows(benchmark::State& state) {
  const std::string list = AddressList();
  pronset::csv::ImportOptions options;
  options.header = true;
  Scratch scratch;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.Empty();
    host::DosFiles files(scratch.dir.string());
    std::ostringstream plan, report;
    state.ResumeTiming();
    if (pronset::csv::RunImport(options, list, files, plan, report) != 0) state.SkipWithError(report.str().c_str());
  }
  if (scratch.LabelFiles() != kRows) state.SkipWithError("not 899 label files");
  state.counters["rows_per_s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Import899Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DryRun899Rows(benchmark::State& state) {
  const std::string list = AddressList();
  pronset::csv::ImportOptions options;
  options.header = true;
  options.dryRun = true;
  Scratch scratch;
  host::DosFiles files(scratch.dir.string());
  for (auto _ : state) {
    std::ostringstream plan, report;
    if (pronset::csv::RunImport(options, list, files, plan, report) != 0) state.SkipWithError(report.str().c_str());
  }
}
BENCHMARK(BM_DryRun899Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Export899Labels(benchmark::State& state) {
  Scratch scratch;
  host::DosFiles files(scratch.dir.string());
  pronset::csv::ImportOptions options;
  options.header = true;
  std::ostringstream plan, report;
  if (pronset::csv::RunImport(options, AddressList(), files, plan, report) != 0) state.SkipWithError("import");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string csv = pronset::csv::ExportLabels({}, files, report);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  state.counters["csv_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Export899Labels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
