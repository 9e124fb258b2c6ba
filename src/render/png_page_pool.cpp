/*
 * Draws pages on the caller's thread and has worker threads save them as PNG files in a staging
 * folder. Surfaces circulate: FreeSurface hands one out, EndPage queues it with its open file, and
 * a worker writes it and puts it back on the free list. One mutex guards the queue, free list,
 * counters and first failure, and one condition variable announces their changes. Open must come
 * before the pages, and Close after them, as it waits for the workers before committing the
 * folder.
 */
#include "render/png_page_pool.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

#include "render/grey_png.h"
#include "render/paper_surface.h"

namespace render {

namespace {

// The pixels all pages at hand may take before no spare one is made.
constexpr long long kSparePixels = 128LL << 20;

}  // namespace

// A point is 1/72 inch: 612 points at 300 dpi make 612 * 300 / 72 = 2550 pixels.
int PngPagePool::PixelsOf(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

int PngPagePool::DefaultWorkers() {
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  // One processor is left for drawing. An unknown count is 0 and gives -1, raised to 1; eight
  // processors give 7, cut to 3.
  return std::clamp(processors - 1, 1, 3);
}

PngPagePool::PngPagePool(const std::string& folder, std::string program, int dpi, int workers)
    : staging_(folder, std::move(program)), dpi_(dpi), workers_(std::max(1, workers)) {}

PngPagePool::~PngPagePool() {
  // The workers must have ended before the surfaces they use are destroyed.
  Stop();
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (current_ != nullptr) cairo_surface_destroy(current_);
  for (cairo_surface_t* surface : free_) cairo_surface_destroy(surface);
  for (Job& job : jobs_) {
    cairo_surface_destroy(job.surface);
    std::fclose(job.file);
  }
}

bool PngPagePool::Open(std::string& error) {
  if (!staging_.Open(error)) return false;
  // The workers start with the stopping signals blocked, and keep them so.
  sigset_t stops, before;
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
  // New threads inherit the signal mask, so it is changed only while they are created. A stop sent
  // to the process then goes to another thread, not to a worker.
  pthread_sigmask(SIG_BLOCK, &stops, &before);
  for (int i = 0; i < workers_; ++i) threads_.emplace_back([this] { Work(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return true;
}

void PngPagePool::Stop() {
  {
    // Setting the flag under the lock keeps a worker from missing the wake-up between testing its
    // condition and going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void PngPagePool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Only an empty queue ends a worker, so pages already queued are still written after Stop is
    // called.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Counted before the lock is released, so that Wait cannot see an empty queue and no busy
    // worker while this page is still being written.
    ++busy_;
    const std::string path = staging_.PathOf(job.name);
    lock.unlock();
    std::string reason;
    const bool written = WriteGreyPng(job.surface, job.file, path, dpi_, reason);
    lock.lock();
    if (!written && failure_.empty()) failure_ = "cannot write " + staging_.folder() + "/" + job.name + ": " + reason;
    // The surface goes back even after a failed write; otherwise FreeSurface could wait for it
    // forever.
    free_.push_back(job.surface);
    --busy_;
    changed_.notify_all();
  }
}

// One picture drawn and one waiting while each worker writes one, as far
// as they fit the budget; the first page is always made.
bool PngPagePool::MaySpare(int width, int height) const {
  const long long pixels = static_cast<long long>(width) * height;
  // Letter pages at 600 dpi have 5100 * 6600 = 33,660,000 pixels: three fit the budget of
  // 134,217,728, a fourth would not. At 1200 dpi a single page exceeds it, and pages take turns on
  // one surface.
  return surfaces_ == 0 || (surfaces_ < workers_ + 2 && (surfaces_ + 1) * pixels <= kSparePixels);
}

cairo_surface_t* PngPagePool::FreeSurface(int width, int height) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (free_.empty() && MaySpare(width, height)) {
    ++surfaces_;
    lock.unlock();
    return CreatePaper(width, height);
  }
  // With no spare allowed, drawing waits here for a worker, which bounds the memory used when
  // pages are drawn faster than they are written.
  changed_.wait(lock, [this] { return !free_.empty(); });
  cairo_surface_t* surface = free_.back();
  free_.pop_back();
  lock.unlock();
  // A page of another size replaces the old surface one for one, so surfaces_ stays as it is.
  if (cairo_image_surface_get_width(surface) != width || cairo_image_surface_get_height(surface) != height) {
    cairo_surface_destroy(surface);
    return CreatePaper(width, height);
  }
  ClearPaper(surface);
  return surface;
}

cairo_t* PngPagePool::BeginPage(double width, double height) {
  current_ = FreeSurface(PixelsOf(width, dpi_), PixelsOf(height, dpi_));
  cr_ = cairo_create(current_);
  // The scale lets callers draw in points: at 300 dpi one point covers 300 / 72, about 4.17
  // pixels.
  cairo_scale(cr_, dpi_ / 72.0, dpi_ / 72.0);
  return cr_;
}

bool PngPagePool::EndPage(const std::string& name, std::string& error) {
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_flush(current_);
  // Opening the file here lets a failure be reported for this very page; later write errors
  // surface only in a following EndPage or in Wait.
  std::FILE* file = std::fopen(staging_.PathOf(name).c_str(), "wb");
  if (file == nullptr) {
    error = "cannot write " + staging_.folder() + "/" + name + ": " + std::strerror(errno);
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(current_);
    current_ = nullptr;
    return false;
  }
  staging_.Keep(name);
  bool fine = true;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({current_, file, name});
    current_ = nullptr;
    // The failure may belong to an earlier page; this one has been queued all the same.
    if (!failure_.empty()) {
      error = failure_;
      fine = false;
    }
  }
  // Workers, FreeSurface and Wait sleep on the same condition variable, so waking just one thread
  // could pick one that cannot go on.
  changed_.notify_all();
  return fine;
}

bool PngPagePool::Wait(std::string& error) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
  if (!failure_.empty()) {
    error = failure_;
    return false;
  }
  return true;
}

bool PngPagePool::Close(std::string& error) {
  // After a failed page the folder is not committed, and the destructor stops the workers.
  if (!Wait(error)) return false;
  Stop();
  return staging_.Commit(error);
}

}  // namespace render
