#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include <platform/runtime/block_heap.h>

#include "tests/support/sanitizers.h"

namespace {

constexpr std::size_t kSize = 64;

/// What the work answers on a thread that has ended by the time this returns.
template <class Work>
auto onAThreadThatEnds(Work work) {
  decltype(work()) answer{};
  std::thread([&] { answer = work(); }).join();
  return answer;
}

TEST(BlockHeapTest, AThreadThatStartsTakesOverTheSlabsOfOneThatEnded) {
  if (kUnderAddressSanitizer) GTEST_SKIP() << "under the address sanitizer blocks come from the ordinary heap";
  // The block that stays alive keeps its slab from going back to the system as the thread ends.
  const auto [alive, givenBack] = onAThreadThatEnds([] {
    void* kept = zyn::takeBlock(kSize);
    void* dropped = zyn::takeBlock(kSize);
    zyn::giveBackBlock(dropped, kSize);
    return std::pair(kept, dropped);
  });
  void* taken = onAThreadThatEnds([] { return zyn::takeBlock(kSize); });
  EXPECT_EQ(taken, givenBack);
  zyn::giveBackBlock(taken);
  zyn::giveBackBlock(alive, kSize);
}

}  // namespace
