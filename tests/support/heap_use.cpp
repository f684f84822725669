#include "tests/support/heap_use.h"

#include <malloc.h>

// The address sanitizer has its own allocator, and this function only with it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

std::ptrdiff_t bytesInUse() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 heap = ::mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace

std::ptrdiff_t heapGrowth(int runs, const std::function<void()>& action) {
  constexpr int kWarmUpRuns = 10;
  for (int i = 0; i < kWarmUpRuns; ++i) action();
  const std::ptrdiff_t before = bytesInUse();
  for (int i = 0; i < runs; ++i) action();
  return bytesInUse() - before;
}
