#include "host/objects/object_heap.h"

#include <array>
#include <new>

#include "host/objects/slab_pool.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define ZYN_ADDRESS_SANITIZER
#endif
#endif

namespace zynhost {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(ZYN_ADDRESS_SANITIZER)
constexpr std::size_t kLargestPooled = 0;
#else
constexpr std::size_t kLargestPooled = 512;
#endif
constexpr std::size_t kGranule = 8;

constinit std::array<SlabPool, kLargestPooled / kGranule + 1> pools;

}  // namespace

// An object's size is a multiple of the granule, since it begins with a pointer.

void* allocateObject(std::size_t size) {
  return size <= kLargestPooled ? pools[size / kGranule].take(size) : ::operator new(size);
}

void freeObject(void* object, std::size_t size) noexcept {
  size <= kLargestPooled ? pools[size / kGranule].giveBack(object, size) : ::operator delete(object);
}

}  // namespace zynhost
