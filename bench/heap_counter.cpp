#include "heap_counter.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t g_liveBytes = 0;
std::size_t g_peakBytes = 0;

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  g_liveBytes += malloc_usable_size(block);
  g_peakBytes = std::max(g_peakBytes, g_liveBytes);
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
void ResetHeapPeak() { g_peakBytes = g_liveBytes; }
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
