// Under the address sanitizer no object comes from a pool, so the pool is driven directly.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <platform/runtime/slab_pool.h>

namespace {

using zyn::SlabPool;

struct alignas(16) Block {
  std::array<std::size_t, 64> words;
};

constexpr std::size_t kBlocksInASlab = SlabPool::kSlabSize / sizeof(Block) - 1;  // the slab's own head displaces one

class SlabPoolTest : public ::testing::Test {
 protected:
  /// Each block is filled with its own address, which an overlapping one would spoil.
  void growTo(std::size_t count) {
    while (blocks.size() < count) {
      void* place = pool.take(sizeof(Block));
      ASSERT_EQ(addressOf(place) % alignof(Block), 0U);
      blocks.emplace_back(new (place) Block)->words.fill(addressOf(place));
    }
  }
  void shrinkTo(std::size_t count) {
    for (; blocks.size() > count; blocks.pop_back()) {
      Block* block = blocks.back();
      ASSERT_EQ(block->words.front(), addressOf(block));
      ASSERT_EQ(block->words.back(), addressOf(block));
      pool.giveBack(block, sizeof(Block));
    }
  }
  static std::uintptr_t addressOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

  SlabPool pool;
  std::vector<Block*> blocks;
};

TEST_F(SlabPoolTest, UsesFreedPlacesAgainAndGivesEmptySlabsBack) {
  std::mt19937 random(1);
  for (const std::size_t left : {kBlocksInASlab, std::size_t{1}, std::size_t{0}}) {
    growTo(3 * kBlocksInASlab);
    EXPECT_EQ(pool.slabCount(), 3U);
    std::shuffle(blocks.begin(), blocks.end(), random);
    shrinkTo(left);
  }
  EXPECT_EQ(pool.slabCount(), 1U);
}

TEST_F(SlabPoolTest, KnowsTheBlocksOfItsSlabsWhetherFullOrNot) {
  growTo(kBlocksInASlab + 1);
  const auto elsewhere = std::make_unique<Block>();
  EXPECT_TRUE(pool.holds(blocks.front()));
  EXPECT_TRUE(pool.holds(blocks.back()));
  EXPECT_FALSE(pool.holds(elsewhere.get()));
}

TEST_F(SlabPoolTest, TemporariesAcrossTheEndOfASlabKeepTheNextOneMapped) {
  growTo(kBlocksInASlab + 1);
  std::swap(blocks[kBlocksInASlab - 1], blocks[kBlocksInASlab]);
  shrinkTo(kBlocksInASlab - 1);
  EXPECT_EQ(pool.slabCount(), 2U);
}

}  // namespace
