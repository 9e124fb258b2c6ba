#pragma once
// Heap use of a benchmark process, counted by replacing the global
// allocation functions (heap_counter.cpp, linked into every benchmark).
#include <cstddef>

namespace bench {

std::size_t LiveHeapBytes();
// Starts a new peak from the bytes live now.
void ResetHeapPeak();
std::size_t HeapPeakBytes();
// The process's peak resident size.
long MaxResidentKb();

}  // namespace bench
