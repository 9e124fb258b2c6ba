// pronset4-preview on the stream of print all (one label a row, Bold Face),
// made by the label program's printing code: pages per second into PDF
// (on blank paper and on label stock) and into PNG pictures at 150 dpi,
// and the peak resident size. A short stream
// keeps each run to a few seconds; preview_big_stream.sh times the real
// binary on the whole 899 labels at 200 copies.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "heap_counter.h"
#include "preview/interpreter.h"
#include "preview/outputs.h"
#include "preview/stock_drawer.h"
#include "print_all_job.h"
#include "render/font_face.h"

namespace {

const std::string& Stream() {
  static const std::string stream = bench::PrintAllStream(899, 2, false);  // about 330 pages
  return stream;
}

render::FontFacePtr Font() {
  std::string note, error;
  return render::FindMonospaceFont(note, error);
}

void Report(benchmark::State& state, std::int64_t pages) {
  state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
  state.counters["max_rss_kb"] = static_cast<double>(bench::MaxResidentKb());
}

void BM_InterpretOnly(benchmark::State& state) {
  std::int64_t pages = 0;
  for (auto _ : state) {
    preview::Interpreter printer(66 * preview::kLineHeight,
                                 [](const preview::Page& page) { benchmark::DoNotOptimize(page.runs.data()); });
    printer.Feed(Stream());
    printer.Finish();
    pages += printer.PagesDone();
  }
  Report(state, pages);
}

// `stock`: the pages drawn on continuous label stock, 3 1/2 x 15/16 inches.
void PdfRun(benchmark::State& state, bool stock) {
  render::FontFacePtr face = Font();
  const std::string path = "/tmp/preview_bench_" + std::to_string(getpid()) + ".pdf";
  preview::Stock labels;
  preview::ReadStock("3.5x15/16", labels);
  std::int64_t pages = 0;
  for (auto _ : state) {
    preview::PdfOutput pdf({face.get(), nullptr}, path);
    std::string error;
    if (!pdf.Open(error)) state.SkipWithError(error.c_str());
    double webTop = 0;
    preview::Interpreter printer(66 * preview::kLineHeight, [&](const preview::Page& page) {
      const preview::PaperLayout layout =
          stock ? preview::StockLayout(labels, page.length) : preview::LayoutFor(preview::Paper::kFanfold, page.length);
      pdf.Add(page, layout, {stock ? &labels : nullptr, webTop});
      webTop += layout.height;
    });
    printer.Feed(Stream());
    printer.Finish();
    if (!pdf.Close(error)) state.SkipWithError(error.c_str());
    pages += printer.PagesDone();
  }
  std::remove(path.c_str());
  Report(state, pages);
}

void BM_Pdf(benchmark::State& state) { PdfRun(state, false); }
void BM_PdfStock(benchmark::State& state) { PdfRun(state, true); }

void BM_Png150(benchmark::State& state) {
  render::FontFacePtr face = Font();
  const std::string folder = "/tmp/preview_bench_" + std::to_string(getpid());
  const std::string stream = Stream().substr(0, Stream().size() / 8);  // about 40 pages
  std::int64_t pages = 0;
  for (auto _ : state) {
    preview::PngOutput png({face.get(), nullptr}, folder, 150);
    std::string error;
    if (!png.Open(error)) state.SkipWithError(error.c_str());
    preview::Interpreter printer(66 * preview::kLineHeight, [&](const preview::Page& page) {
      if (!png.Add(page, preview::LayoutFor(preview::Paper::kFanfold, page.length), error)) {
        state.SkipWithError(error.c_str());
      }
    });
    printer.Feed(stream);
    printer.Finish();
    if (!png.Close(error)) state.SkipWithError(error.c_str());
    pages += printer.PagesDone();
  }
  std::system(("rm -rf '" + folder + "'").c_str());
  Report(state, pages);
}

BENCHMARK(BM_InterpretOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PdfStock)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Png150)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
