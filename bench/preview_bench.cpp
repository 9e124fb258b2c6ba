// pronset4-preview on the stream of print all (one label a row, Bold Face),
// made by the label program's printing code: pages per second into PDF and
// into PNG pictures at 150 dpi, and the peak resident size. A short stream
// keeps each run to a few seconds; preview_big_stream.sh times the real
// binary on the whole 899 labels at 200 copies.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "heap_counter.h"
#include "preview/interpreter.h"
#include "preview/monospace_font.h"
#include "preview/outputs.h"
#include "print/font_table.h"
#include "print/print_jobs.h"
#include "print/printer_channel.h"
#include "state/control.h"
#include "support/session.h"

namespace {

// Print all over `labels` label files at `copies` copies, one a row.
std::string PrintAllStream(int labels, int copies) {
  testing_support::Session s;
  s.Prepared();
  pronset::Program& p = s.program;
  p.LabelDirectory.Names[1].clear();
  for (int n = 1; n <= labels; ++n) {
    const std::string name = "L" + std::to_string(1000 + n).substr(1) + ".LAB";
    s.host.PutFile(name, "Label " + std::to_string(n) + "\r\n1 Sample Road\r\n \r\nTestville\r\nTV1 2AB\r\n");
    p.LabelDirectory.Names[static_cast<std::size_t>(n + 1)] = name;
  }
  p.LabelDirectory.Count = labels + 1;
  s.host.PutFile("LABEL.DAT", "1\r\n\r\n");
  p.PrintOptions.FontIndex = 1;
  pronset::ApplyFont(p);
  p.PrintOptions.Copies = static_cast<std::int16_t>(copies);
  p.PrintOptions.Spaces = 1;
  p.Settings.PortName = "LPT1";
  pronset::OpenPrinterChannel(p, "LPT1");
  s.host.Keys("Y");
  try {
    pronset::PrintAllLabels(p);
  } catch (const pronset::GoTo&) {
  }
  return s.host.Printer().Bytes();
}

const std::string& Stream() {
  static const std::string stream = PrintAllStream(899, 2);  // about 330 pages
  return stream;
}

preview::FontFacePtr Font() {
  std::string note, error;
  return preview::FindMonospaceFont(note, error);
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

void BM_Pdf(benchmark::State& state) {
  preview::FontFacePtr face = Font();
  const std::string path = "/tmp/preview_bench_" + std::to_string(getpid()) + ".pdf";
  std::int64_t pages = 0;
  for (auto _ : state) {
    preview::PdfOutput pdf(face.get(), path);
    std::string error;
    if (!pdf.Open(error)) state.SkipWithError(error.c_str());
    preview::Interpreter printer(66 * preview::kLineHeight, [&](const preview::Page& page) {
      pdf.Add(page, preview::LayoutFor(preview::Paper::kFanfold, page.length));
    });
    printer.Feed(Stream());
    printer.Finish();
    if (!pdf.Close(error)) state.SkipWithError(error.c_str());
    pages += printer.PagesDone();
  }
  std::remove(path.c_str());
  Report(state, pages);
}

void BM_Png150(benchmark::State& state) {
  preview::FontFacePtr face = Font();
  const std::string folder = "/tmp/preview_bench_" + std::to_string(getpid());
  const std::string stream = Stream().substr(0, Stream().size() / 8);  // about 40 pages
  std::int64_t pages = 0;
  for (auto _ : state) {
    preview::PngOutput png(face.get(), folder, 150);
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
BENCHMARK(BM_Png150)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
