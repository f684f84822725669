#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include <platform/runtime/large_memory.h>
#include <platform/runtime/mapping.h>

#include "tests/support/sanitizers.h"

namespace {

using zyn::kLargeFrom;

std::uintptr_t addressOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

/// Each word holds its index, which a block that lost or moved some of its bytes would spoil.
void fill(void* block, std::size_t size) {
  std::iota(static_cast<std::size_t*>(block), static_cast<std::size_t*>(block) + size / sizeof(std::size_t), 0);
}
bool holdsItsIndices(const void* block, std::size_t size) {
  const auto* words = static_cast<const std::size_t*>(block);
  for (std::size_t i = 0; i < size / sizeof(std::size_t); ++i) {
    if (words[i] != i) return false;
  }
  return true;
}

TEST(LargeMemoryTest, ABlockKeepsItsBytesAsItGrowsAndShrinksAcrossTheSizeOfAHugePage) {
  // From small to mapped, in place or moved, to a size that ends inside a huge page, and back to the heap.
  const std::size_t sizes[] = {
      4096,           kLargeFrom, 3 * zyn::kHugePageSize + 8, 40 * zyn::kHugePageSize, zyn::kHugePageSize + 16,
      kLargeFrom - 8, 64};
  std::size_t size = 256;
  void* block = zyn::takeLarge(size);
  ASSERT_NE(block, nullptr);
  fill(block, size);
  for (const std::size_t newSize : sizes) {
    // Another block just after it keeps some of the growths from taking place where the block is.
    void* neighbour = zyn::takeLarge(kLargeFrom);
    block = zyn::resizeLarge(block, size, newSize);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(holdsItsIndices(block, std::min(size, newSize))) << size << " to " << newSize;
    if (newSize >= kLargeFrom && !kUnderAddressSanitizer) {
      EXPECT_EQ(addressOf(block) % zyn::kHugePageSize, 0U);
    }
    size = newSize;
    fill(block, size);
    zyn::giveBackLarge(neighbour, kLargeFrom);
  }
  zyn::giveBackLarge(block, size);
}

TEST(LargeMemoryTest, AListGrowsPastTheSizeOfAHugePageWithItsItems) {
  std::vector<std::size_t, zyn::LargeAllocator<std::size_t>> items;
  for (std::size_t i = 0; i < 3 * zyn::kHugePageSize / sizeof(std::size_t); ++i) items.push_back(i);
  EXPECT_TRUE(holdsItsIndices(items.data(), items.size() * sizeof(std::size_t)));
}

}  // namespace
