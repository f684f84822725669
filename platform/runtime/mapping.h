#pragma once

#include <cstddef>

namespace zyn {

/// The size of a huge page, which the system can back a stretch of memory with where the stretch starts on a multiple
/// of it and asks for it.
inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

/// Memory of `length` bytes, a multiple of `kHugePageSize`, that starts on a multiple of it, readable and writable and
/// never touched; null when the system has no room. `munmap` gives it back, whole or in pieces.
std::byte* mapAligned(std::size_t length) noexcept;

}  // namespace zyn
