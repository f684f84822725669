#pragma once

#include <cstddef>

#include <platform/runtime/block_heap.h>

namespace zynhost {

// The memory of the host's objects: the blocks that their wrappers come from too.

inline void* allocateObject(std::size_t size) { return zyn::takeBlock(size); }
inline void freeObject(void* object, std::size_t size) noexcept { zyn::giveBackBlock(object, size); }

}  // namespace zynhost
