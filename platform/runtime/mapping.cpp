#include <sys/mman.h>

#include <cstdint>

#include <platform/runtime/mapping.h>

namespace zyn {

std::byte* mapAligned(std::size_t length) noexcept {
  // A stretch one huge page longer has an aligned start in its first page; what lies on either side goes back.
  const std::size_t mappedLength = length + kHugePageSize;
  void* mapped = ::mmap(nullptr, mappedLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto* first = static_cast<std::byte*>(mapped);
  const auto misalignment = reinterpret_cast<std::uintptr_t>(first) % kHugePageSize;
  std::byte* start = misalignment == 0 ? first : first + (kHugePageSize - misalignment);
  std::byte* end = start + length;
  if (start != first) ::munmap(first, static_cast<std::size_t>(start - first));
  if (end != first + mappedLength) ::munmap(end, static_cast<std::size_t>(first + mappedLength - end));
  return start;
}

}  // namespace zyn
