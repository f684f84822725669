#pragma once

#include <cstddef>

#include <platform/export.h>
#include <platform/runtime/allocator.h>

namespace zyn {

// The memory of the wrappers and of the host's objects, of which a large drawing holds millions. Filling one spends
// most of its time on touching new pages, so blocks of one size lie side by side, without headers, in slabs that the
// system can supply as single huge pages. Each thread takes blocks from slabs of its own, without a lock, and gives
// its own back the same way; a block that another thread gives back reaches its thread through a list that waits
// until that thread runs out of room. An empty slab serves any size of the same thread again, so that a drawing that
// follows another takes no fresh pages. A thread's slabs outlive it: the next thread that starts to take blocks takes
// them over, with whatever blocks are still alive in them. A child that a fork makes goes on with the slabs of the
// thread that forked. Under the address sanitizer blocks come from the ordinary heap, where it can watch them.

/// The size is a multiple of a pointer's.
ZYN_API void* takeBlock(std::size_t size);
/// With the size that the block was taken with. Any thread may give back any block.
ZYN_API void giveBackBlock(void* block, std::size_t size) noexcept;
/// For a block whose size is no longer known, as when a constructor throws after a placement `new`.
ZYN_API void giveBackBlock(void* block) noexcept;

/// The blocks of the thread's slabs, in whole pointers, for `AllocatorFrom`.
struct Blocks {
  static std::size_t rounded(std::size_t bytes) { return (bytes + 7) & ~std::size_t{7}; }
  static void* take(std::size_t bytes) { return takeBlock(rounded(bytes)); }
  static void giveBack(void* block, std::size_t bytes) noexcept { giveBackBlock(block, rounded(bytes)); }
};

/// For a container that grows by many small pieces, as a `std::deque` does, so that they come from the thread's slabs.
/// The ordinary heap grows the memory of a thread other than the first a page at a time, and each step stops every
/// other thread of the process that touches a new page.
template <class T>
using BlockAllocator = AllocatorFrom<T, Blocks>;

}  // namespace zyn
