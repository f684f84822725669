#include "host/objects/object_heap.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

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
constexpr std::size_t kSlabSize = std::size_t{2} << 20;

/// Stands at the start of its memory, which is aligned to its size, so that an object's address leads to it.
struct Slab {
  static Slab* map(bool huge) {
    void* mapped = ::mmap(nullptr, 2 * kSlabSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* first = static_cast<std::byte*>(mapped);
    auto* start = reinterpret_cast<std::byte*>(of(first + kSlabSize));
    ::munmap(first, start - first);
    if (start != first + kSlabSize) ::munmap(start + kSlabSize, first + kSlabSize - start);
    if (huge) ::madvise(start, kSlabSize, MADV_HUGEPAGE);
    return new (start) Slab;
  }
  static Slab* of(void* address) {
    return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(address) & ~(kSlabSize - 1));
  }

  bool hasRoom(std::size_t size) const { return freed || untouched + size <= kSlabSize; }
  void* take(std::size_t size) {
    ++live;
    if (freed) return std::exchange(freed, *static_cast<void**>(freed));
    return reinterpret_cast<std::byte*>(this) + std::exchange(untouched, untouched + size);
  }
  void giveBack(void* object) {
    --live;
    *static_cast<void**>(object) = std::exchange(freed, object);
  }

  Slab* previous = nullptr;
  Slab* next = nullptr;
  void* freed = nullptr;  // a list through the freed objects themselves
  std::size_t untouched = sizeof(Slab);
  std::size_t live = 0;
};

/// The slabs for one size of object. It lists only those that have room.
class Pool {
 public:
  void* take(std::size_t size) {
    const std::lock_guard lock(mutex_);
    if (!withRoom_) {
      // The first one takes only the small pages that it uses.
      list(Slab::map(/*huge=*/slabCount_ > 0));
      ++slabCount_;
    }
    void* object = withRoom_->take(size);
    if (!withRoom_->hasRoom(size)) unlist(withRoom_);
    return object;
  }

  void giveBack(void* object, std::size_t size) {
    const std::lock_guard lock(mutex_);
    Slab* slab = Slab::of(object);
    if (!slab->hasRoom(size)) list(slab);
    slab->giveBack(object);
    // One slab stays, so that making and dropping a temporary does not map and unmap.
    if (slab->live == 0 && (slab->previous || slab->next)) {
      unlist(slab);
      ::munmap(slab, kSlabSize);
      --slabCount_;
    }
  }

 private:
  void list(Slab* slab) {
    slab->previous = nullptr;
    slab->next = std::exchange(withRoom_, slab);
    if (slab->next) slab->next->previous = slab;
  }
  void unlist(const Slab* slab) {
    if (slab->next) slab->next->previous = slab->previous;
    (slab->previous ? slab->previous->next : withRoom_) = slab->next;
  }

  std::mutex mutex_;
  Slab* withRoom_ = nullptr;
  std::size_t slabCount_ = 0;
};

constinit std::array<Pool, kLargestPooled / kGranule + 1> pools;

}  // namespace

// An object's size is a multiple of the granule, since it begins with a pointer.

void* allocateObject(std::size_t size) {
  return size <= kLargestPooled ? pools[size / kGranule].take(size) : ::operator new(size);
}

void freeObject(void* object, std::size_t size) noexcept {
  size <= kLargestPooled ? pools[size / kGranule].giveBack(object, size) : ::operator delete(object);
}

}  // namespace zynhost
