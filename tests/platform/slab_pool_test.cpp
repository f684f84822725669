// Under the address sanitizer no object comes from a pool, so the pool is driven directly.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <platform/runtime/slab_pool.h>

namespace {

using zyn::SlabPool;

struct alignas(16) Block {
  std::array<std::size_t, 64> words;
};

constexpr std::size_t kBlocksInASlab = SlabPool::kSlabSize / sizeof(Block) - 1;  // the slab's own head displaces one

// Keeps the pool and the list of live blocks in step. Blocks go back from the end of the list, so
// a test chooses which slab empties first by reordering it.
class SlabPoolTest : public ::testing::Test {
 protected:
  /// Each block is filled with its own address, which an overlapping one would spoil.
  void growTo(std::size_t count) {
    while (blocks.size() < count) {
      void* place = pool.take(sizeof(Block));
      ASSERT_EQ(addressOf(place) % alignof(Block), 0U);
      // A Block has a trivial destructor that need not run, so shrinkTo hands back the bare
      // memory.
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
  std::set<std::uintptr_t> slabsInUse() const {
    std::set<std::uintptr_t> slabs;
    // Slabs start at multiples of their size, a power of two, so clearing the low bits of a
    // block's address gives the start of its slab.
    for (const Block* block : blocks) slabs.insert(addressOf(block) & ~(SlabPool::kSlabSize - 1));
    return slabs;
  }

  SlabPool pool;
  std::vector<Block*> blocks;
};

class SharedSparesTest : public SlabPoolTest {
 protected:
  SharedSparesTest() { pool.shareSpares(spares); }

  zyn::SlabSpares spares;
};

TEST_F(SlabPoolTest, UsesFreedPlacesAgainAndGivesEmptySlabsBack) {
  std::mt19937 random(1);
  // Three full slabs have no place to spare, so the count stays at 3 only if a round fills the
  // scattered gaps that the shuffled release before it left.
  for (const std::size_t left : {kBlocksInASlab, std::size_t{1}, std::size_t{0}}) {
    growTo(3 * kBlocksInASlab);
    EXPECT_EQ(pool.slabCount(), 3U);
    std::shuffle(blocks.begin(), blocks.end(), random);
    shrinkTo(left);
  }
  EXPECT_EQ(pool.slabCount(), 1U);
}

TEST_F(SlabPoolTest, KnowsTheSizeOfTheBlocksOfItsSlabsWhetherFullOrNot) {
  growTo(kBlocksInASlab + 1);
  const auto elsewhere = std::make_unique<Block>();
  EXPECT_EQ(SlabPool::blockSizeAt(blocks.front()), sizeof(Block));
  EXPECT_EQ(SlabPool::blockSizeAt(blocks.back()), sizeof(Block));
  EXPECT_EQ(SlabPool::blockSizeAt(elsewhere.get()), 0U);
  const Block* first = blocks.front();
  shrinkTo(0);
  // The pool keeps one empty slab until it is trimmed; only then does the address stop belonging
  // to a slab.
  pool.trim();
  EXPECT_EQ(SlabPool::blockSizeAt(first), 0U);
}

TEST_F(SlabPoolTest, TakesInWhatOtherThreadsGaveBackWhenItRunsOutOfRoom) {
  growTo(kBlocksInASlab);
  const std::vector<Block*> given(blocks.begin(), blocks.begin() + kBlocksInASlab / 2);
  blocks.erase(blocks.begin(), blocks.begin() + kBlocksInASlab / 2);
  std::thread([&] {
    SlabPool another;
    for (std::size_t i = 0; i < given.size(); ++i) {
      // Half of the blocks go through a pool that does not own them. It has to pass them on rather
      // than keep them, hence its count of 0.
      i % 2 == 0 ? SlabPool::giveBackToItsPool(given[i]) : another.giveBack(given[i], sizeof(Block));
    }
    EXPECT_EQ(another.slabCount(), 0U);
  }).join();
  // The slab has too few free places of its own, so the count stays at 1 only if the pool collects
  // what the other thread returned.
  growTo(kBlocksInASlab);
  EXPECT_EQ(pool.slabCount(), 1U);

  std::thread([&] {
    for (Block* block : blocks) SlabPool::giveBackToItsPool(block);
  }).join();
  blocks.clear();
  pool.trim();
  EXPECT_EQ(pool.slabCount(), 0U);
}

TEST_F(SharedSparesTest, AnEmptySlabThatIsKeptIsUsedAgainWhereItWasByAnyPoolOfTheThread) {
  growTo(3 * kBlocksInASlab);
  const std::set<std::uintptr_t> slabs = slabsInUse();
  shrinkTo(0);
  EXPECT_EQ(pool.slabCount(), 1U);
  growTo(3 * kBlocksInASlab);
  EXPECT_EQ(slabsInUse(), slabs);

  // Past the first slab, which takes only the small pages that it needs, another pool takes what this one kept.
  shrinkTo(0);
  pool.trim();
  SlabPool other;
  other.shareSpares(spares);
  constexpr std::size_t kOtherSize = 64;
  std::vector<void*> taken;
  for (std::size_t i = 0; i < 3 * SlabPool::kSlabSize / kOtherSize; ++i) taken.push_back(other.take(kOtherSize));
  std::set<std::uintptr_t> otherSlabs;
  for (void* block : taken) otherSlabs.insert(addressOf(block) & ~(SlabPool::kSlabSize - 1));
  // Blocks of 64 bytes that add up to three whole slabs need a fourth, as the heads take room too.
  // The first slab is the other pool's own, the remaining three are reused.
  EXPECT_EQ(std::count_if(otherSlabs.begin(), otherSlabs.end(), [&](auto slab) { return slabs.contains(slab); }), 3);
  for (void* block : taken) other.giveBack(block, kOtherSize);
  other.trim();
}

TEST_F(SlabPoolTest, TemporariesAcrossTheEndOfASlabKeepTheNextOneMapped) {
  growTo(kBlocksInASlab + 1);
  // The swap frees the last place of the first slab before the second slab empties. The second
  // stays even so, ready for the next temporary.
  std::swap(blocks[kBlocksInASlab - 1], blocks[kBlocksInASlab]);
  shrinkTo(kBlocksInASlab - 1);
  EXPECT_EQ(pool.slabCount(), 2U);
}

}  // namespace
