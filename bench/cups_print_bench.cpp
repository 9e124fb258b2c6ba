// Printing through a private CUPS scheduler against writing the same bytes
// to a file, in wall time:
// - print all over 899 label files (one copy, one a row) on a port bound to
//   a raw queue: the whole job until the last byte is at the queue's
//   printer (a listener of the benchmark), with the time from the end of
//   print all to that last byte; and the same job on a plain-file port;
// - a PDF (PRONSET_BENCH_PDF, e.g. 100 pages made by pronset4-preview; see
//   bench/cups_print.sh) sent as the companions send it, until its last
//   byte is at the printer, against writing it to a file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "host/cups_port.h"
#include "host/cups_queue.h"
#include "host/printer_device.h"
#include "print/print_jobs.h"
#include "print/printer_channel.h"
#include "print_all_job.h"
#include "state/control.h"
#include "support/private_cups.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLabelFiles = 899;

// One scheduler for the whole run, stopped at exit.
testing_support::PrivateCups& Scheduler() {
  static testing_support::PrivateCups cups;
  return cups;
}

testing_support::ByteListener& Queue(const std::string& name) {
  static std::map<std::string, testing_support::ByteListener*> queues;
  auto& listener = queues[name];
  if (listener == nullptr) listener = &Scheduler().AddRawQueue(name);
  return *listener;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void RunPrintAll(pronset::Program& p) {
  try {
    pronset::PrintAllLabels(p);
  } catch (const pronset::GoTo&) {
  }
}

void BM_PrintAllToQueue(benchmark::State& state) {
  if (!Scheduler().Running()) return state.SkipWithError(Scheduler().Error().c_str());
  testing_support::ByteListener& listener = Queue("Labels");
  auto job = bench::PrintAllJob(kLabelFiles, 1, false);
  job->host.Printer().KeepBytes(false);
  host::CupsPort port;
  port.UseQueue("Labels");
  job->host.Printer().PassTo(&port);
  pronset::OpenPrinterChannel(job->program, "LPT1");
  double afterEnd = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bench::ListPrintAllLabels(job->program, kLabelFiles);
    job->host.Keys("Y");
    const std::size_t jobsBefore = listener.Jobs().size();
    const auto start = Clock::now();
    RunPrintAll(job->program);
    const auto end = Clock::now();
    if (!listener.WaitForJobs(jobsBefore + 1)) return state.SkipWithError("the job did not arrive");
    const auto lastByte = listener.LastByteAt();
    state.SetIterationTime(Seconds(lastByte - start));
    afterEnd += Seconds(lastByte - end);
    bytes = listener.Jobs().back().size();
  }
  state.counters["end_to_last_byte_ms"] = 1000 * afterEnd / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PrintAllToQueue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PrintAllToFile(benchmark::State& state) {
  auto job = bench::PrintAllJob(kLabelFiles, 1, false);
  host::PrinterDevice file(job->host.Files());
  job->host.Printer().KeepBytes(false);
  job->host.Printer().PassTo(&file);
  pronset::OpenPrinterChannel(job->program, "PRINT");
  for (auto _ : state) {
    bench::ListPrintAllLabels(job->program, kLabelFiles);
    job->host.Keys("Y");
    RunPrintAll(job->program);
  }
  state.counters["bytes"] =
      static_cast<double>(job->host.Printer().ByteCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrintAllToFile)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The PDF of PRONSET_BENCH_PDF, or nothing.
const std::string* BenchPdf() {
  static const std::unique_ptr<std::string> pdf = [] {
    const char* path = std::getenv("PRONSET_BENCH_PDF");
    if (path == nullptr) return std::unique_ptr<std::string>();
    std::ifstream in(path, std::ios::binary);
    return std::make_unique<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return pdf.get();
}

void BM_PdfToQueue(benchmark::State& state) {
  const std::string* pdf = BenchPdf();
  if (pdf == nullptr) return state.SkipWithError("PRONSET_BENCH_PDF is not set");
  if (!Scheduler().Running()) return state.SkipWithError(Scheduler().Error().c_str());
  testing_support::ByteListener& listener = Queue("Sheets");
  for (auto _ : state) {
    const std::size_t jobsBefore = listener.Jobs().size();
    const auto start = Clock::now();
    const host::SentJob sent = host::SendPdf({"Sheets", "na_letter_8.5x11in", 1, "bench"}, *pdf);
    if (!sent.Accepted()) return state.SkipWithError(sent.error.c_str());
    if (!listener.WaitForJobs(jobsBefore + 1)) return state.SkipWithError("the PDF did not arrive");
    state.SetIterationTime(Seconds(listener.LastByteAt() - start));
  }
  state.counters["bytes"] = static_cast<double>(pdf->size());
}
BENCHMARK(BM_PdfToQueue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PdfToFile(benchmark::State& state) {
  const std::string* pdf = BenchPdf();
  if (pdf == nullptr) return state.SkipWithError("PRONSET_BENCH_PDF is not set");
  const std::string path = Scheduler().Folder() + "/bench.pdf";
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *pdf;
    out.close();
  }
  state.counters["bytes"] = static_cast<double>(pdf->size());
}
BENCHMARK(BM_PdfToFile)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
