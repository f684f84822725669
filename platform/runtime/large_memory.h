#pragma once

#include <cstddef>

#include <platform/export.h>
#include <platform/runtime/allocator.h>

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

/// Large memory, for `AllocatorFrom`.
struct LargeMemory {
  static void* take(std::size_t bytes) noexcept { return takeLarge(bytes); }
  static void giveBack(void* block, std::size_t bytes) noexcept { giveBackLarge(block, bytes); }
};

/// For a container that may grow to megabytes, as a list with an item for every object of a drawing.
template <class T>
using LargeAllocator = AllocatorFrom<T, LargeMemory>;

}  // namespace zyn
