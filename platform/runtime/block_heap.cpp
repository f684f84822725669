#include <array>
#include <new>

#include <platform/runtime/block_heap.h>
#include <platform/runtime/slab_pool.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define ZYN_ADDRESS_SANITIZER
#endif
#endif

namespace zyn {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(ZYN_ADDRESS_SANITIZER)
constexpr std::size_t kLargestPooled = 0;
#else
constexpr std::size_t kLargestPooled = 512;
#endif
constexpr std::size_t kGranule = 8;

constinit std::array<SlabPool, kLargestPooled / kGranule + 1> pools;

}  // namespace

void* takeBlock(std::size_t size) {
  return size <= kLargestPooled ? pools[size / kGranule].take(size) : ::operator new(size);
}

void giveBackBlock(void* block, std::size_t size) noexcept {
  size <= kLargestPooled ? pools[size / kGranule].giveBack(block, size) : ::operator delete(block);
}

void giveBackBlock(void* block) noexcept {
  for (std::size_t index = 1; index < pools.size(); ++index) {
    if (pools[index].holds(block)) return pools[index].giveBack(block, index * kGranule);
  }
  ::operator delete(block);
}

}  // namespace zyn
