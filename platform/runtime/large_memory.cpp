/*
 * Picks the ordinary heap or a mapping of whole huge pages from the block's size alone, and keeps
 * no record of the choice. Each later call therefore has to name the size now in force, since a
 * wrong one could hand a mapping to `free` or a heap block to `munmap`. A resize that crosses the
 * threshold copies the bytes into a block of the other kind.
 */
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <platform/runtime/large_memory.h>
#include <platform/runtime/mapping.h>
#include <platform/runtime/sanitizers.h>

namespace zyn {
namespace {

bool isMapped(std::size_t size) { return !kUnderAddressSanitizer && size >= kLargeFrom; }

/// Whole huge pages.
std::size_t mappedLength(std::size_t size) { return (size + kHugePageSize - 1) & ~(kHugePageSize - 1); }

void* map(std::size_t size) {
  const std::size_t length = mappedLength(size);
  std::byte* mapped = mapAligned(length);
  if (mapped) ::madvise(mapped, length, MADV_HUGEPAGE);
  return mapped;
}

// Both lengths are whole huge pages. Going from 5 MiB to 3 MiB means 6 to 4, so the last 2 MiB are
// unmapped; going from 3 to 4 MiB changes nothing.
void* remap(void* block, std::size_t length, std::size_t newLength) {
  if (newLength <= length) {
    if (newLength < length) ::munmap(static_cast<std::byte*>(block) + newLength, length - newLength);
    return block;
  }
  // It grows where it is when the addresses after it are free, and moves elsewhere to an aligned place. Its pages go
  // with it, and so does the request for huge pages.
  if (::mremap(block, length, newLength, 0) != MAP_FAILED) return block;
  // `mremap` picking its own address could miss a huge page boundary, so an aligned place is
  // reserved first and `MREMAP_FIXED` replaces it. If that fails, the reservation goes back and
  // the old block stays valid.
  std::byte* place = mapAligned(newLength);
  if (!place) return nullptr;
  void* moved = ::mremap(block, length, newLength, MREMAP_MAYMOVE | MREMAP_FIXED, place);
  if (moved != MAP_FAILED) return moved;
  ::munmap(place, newLength);
  return nullptr;
}

}  // namespace

void* takeLarge(std::size_t size) noexcept { return isMapped(size) ? map(size) : std::malloc(size); }

void* resizeLarge(void* block, std::size_t size, std::size_t newSize) noexcept {
  if (!block) return takeLarge(newSize);
  if (!isMapped(size) && !isMapped(newSize)) return std::realloc(block, newSize);
  if (isMapped(size) && isMapped(newSize)) return remap(block, mappedLength(size), mappedLength(newSize));
  void* moved = takeLarge(newSize);
  if (moved) {
    std::memcpy(moved, block, std::min(size, newSize));
    giveBackLarge(block, size);
  }
  return moved;
}

void preferHugePages(void* block, std::size_t size) noexcept {
  if (!isMapped(size)) return;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  // Rounds inwards, so that no page shared with a neighbouring block is affected: 4 MiB starting
  // at 3 MiB yields only the stretch from 4 to 6.
  const std::uintptr_t first = (start + kHugePageSize - 1) & ~(kHugePageSize - 1);
  const std::uintptr_t end = (start + size) & ~(kHugePageSize - 1);
  if (first < end) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void giveBackLarge(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (isMapped(size)) {
    ::munmap(block, mappedLength(size));
  } else {
    std::free(block);
  }
}

}  // namespace zyn
