#include "tests/support/heap_use.h"

#include <malloc.h>

// The address sanitizer has its own allocator, and this function only with it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

std::ptrdiff_t heapInUse() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 heap = ::mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

std::ptrdiff_t heapGrowth(int runs, const std::function<void()>& action) {
  constexpr int kWarmUpRuns = 10;
  for (int i = 0; i < kWarmUpRuns; ++i) action();
  const std::ptrdiff_t before = heapInUse();
  for (int i = 0; i < runs; ++i) action();
  return heapInUse() - before;
}
