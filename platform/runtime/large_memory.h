#pragma once

#include <cstddef>
#include <new>

#include <platform/export.h>

namespace zyn {

// The memory of buffers that grow to megabytes, as the bytes of a drawing that is being saved or the images that a
// transaction keeps. The ordinary heap maps such a buffer in small pages, and the first touch of each costs a fault,
// which the faults of the process's other threads wait on. A buffer of `kLargeFrom` bytes or more is mapped on its
// own instead, in whole huge pages where the system has them, and grows by moving its mapping, without copying its
// bytes or touching its pages again. A smaller one, and any under the address sanitizer, comes from the ordinary heap.

inline constexpr std::size_t kLargeFrom = std::size_t{1} << 20;

/// Null when there is no room.
ZYN_API void* takeLarge(std::size_t size) noexcept;
/// With the size that the block was taken or last resized with; null for a block taken anew. The first bytes, as many
/// as both sizes hold, stay. Null, with the block as it was, when there is no room.
ZYN_API void* resizeLarge(void* block, std::size_t size, std::size_t newSize) noexcept;
/// With the size that the block was taken or last resized with.
ZYN_API void giveBackLarge(void* block, std::size_t size) noexcept;
/// Asks for huge pages where the block of the ordinary heap, whose pages are not touched yet, covers whole ones, as for
/// a string about to take a file's bytes. Does nothing to a smaller block.
ZYN_API void preferHugePages(void* block, std::size_t size) noexcept;

/// For a container that may grow to megabytes, as a list with an item for every object of a drawing.
template <class T>
struct LargeAllocator {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  using value_type = T;

  LargeAllocator() = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) {}

  T* allocate(std::size_t count) {
    void* objects = takeLarge(count * sizeof(T));
    if (!objects) throw std::bad_alloc();
    return static_cast<T*>(objects);
  }
  void deallocate(T* objects, std::size_t count) noexcept { giveBackLarge(objects, count * sizeof(T)); }

  template <class U>
  friend bool operator==(const LargeAllocator&, const LargeAllocator<U>&) {
    return true;
  }
};

}  // namespace zyn
