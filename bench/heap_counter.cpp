/*
 * Replaces the global new and delete so that each block's malloc_usable_size joins a live count
 * and leaves it on release. The peak only rises with that count until ResetHeapPeak lowers it to
 * the bytes live now.
 */
#include "heap_counter.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic, for programs that allocate in several threads.
std::atomic<std::size_t> g_liveBytes{0};
std::atomic<std::size_t> g_peakBytes{0};

void* Allocate(std::size_t size) {
  // A zero-size new must return a real block, but malloc(0) may give null.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  const std::size_t live = g_liveBytes += malloc_usable_size(block);
  std::size_t peak = g_peakBytes.load();
  // A failed exchange reloads peak, so the loop ends once this value is stored or another thread
  // has recorded one as high.
  while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  g_liveBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

namespace bench {

std::size_t LiveHeapBytes() { return g_liveBytes; }
void ResetHeapPeak() { g_peakBytes = g_liveBytes.load(); }
std::size_t HeapPeakBytes() { return g_peakBytes; }

long MaxResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
