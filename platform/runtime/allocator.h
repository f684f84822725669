#pragma once

#include <cstddef>
#include <new>

namespace zyn {

/// A standard container's allocator that takes its memory from `Memory`: `Memory::take(bytes)`, null when there is no
/// room, and `Memory::giveBack(block, bytes)` with the bytes that the block was taken with.
template <class T, class Memory>
struct AllocatorFrom {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  using value_type = T;

  AllocatorFrom() = default;
  template <class U>
  AllocatorFrom(const AllocatorFrom<U, Memory>&) {}

  T* allocate(std::size_t count) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a container may hold pointers, as a deque's map does
    void* objects = Memory::take(count * sizeof(T));
    if (!objects) throw std::bad_alloc();
    return static_cast<T*>(objects);
  }
  // NOLINTNEXTLINE(bugprone-sizeof-expression): as above
  void deallocate(T* objects, std::size_t count) noexcept { Memory::giveBack(objects, count * sizeof(T)); }

  template <class U>
  friend bool operator==(const AllocatorFrom&, const AllocatorFrom<U, Memory>&) {
    return true;
  }
};

}  // namespace zyn
