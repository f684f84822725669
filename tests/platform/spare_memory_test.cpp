#include <cstdint>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <platform/runtime/spare_memory.h>

namespace {

struct Kind;
using Numbers = std::vector<double, zyn::SpareAllocator<double, Kind>>;

/// Where the numbers of a vector that has gone lay.
std::uintptr_t memoryOf(std::size_t count) {
  const Numbers numbers(count);
  const auto address = reinterpret_cast<std::uintptr_t>(&numbers.front());
  return address;
}

TEST(SpareMemoryTest, TheNextBlockThatFitsTakesTheMemoryOfTheLastOneToGo) {
  const std::uintptr_t first = memoryOf(8);
  EXPECT_EQ(memoryOf(8), first);
  EXPECT_EQ(memoryOf(4), first);

  // The spare stays kept while a larger block comes from the heap.
  const Numbers larger(16);
  EXPECT_NE(reinterpret_cast<std::uintptr_t>(larger.data()), first);
  EXPECT_EQ(memoryOf(8), first);
}

TEST(SpareMemoryTest, KeepsNoBlockLargerThanAThreadShouldHoldOnTo) {
  // Each thread starts without a spare, and the one that it keeps goes with it, as the leak checker sees.
  std::thread([] {
    const std::uintptr_t large = memoryOf(100'000);
    const std::uintptr_t small = memoryOf(8);
    EXPECT_NE(memoryOf(8), large);
    EXPECT_EQ(memoryOf(8), small);
  }).join();
}

}  // namespace
