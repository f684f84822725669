#pragma once

#include <cstddef>

#include <platform/export.h>

namespace zyn {

// The memory of the wrappers and of the host's objects, of which a large drawing holds millions. Filling one spends
// most of its time on touching new pages, so blocks of one size lie side by side, without headers, in slabs that the
// system can supply as single huge pages. Any thread may take a block or give one back. Under the address sanitizer
// they come from the ordinary heap, where it can watch them.

/// The size is a multiple of a pointer's.
ZYN_API void* takeBlock(std::size_t size);
/// With the size that the block was taken with.
ZYN_API void giveBackBlock(void* block, std::size_t size) noexcept;
/// For a block whose size is no longer known, as when a constructor throws after a placement `new`. It looks through
/// the slabs, so it is slower.
ZYN_API void giveBackBlock(void* block) noexcept;

}  // namespace zyn
