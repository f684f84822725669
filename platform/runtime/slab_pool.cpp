#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

#include <platform/runtime/slab_pool.h>

namespace zyn {

/// Stands at the start of its memory, which is aligned to its size, so that an object's address leads to it.
struct alignas(std::max_align_t) SlabPool::Slab {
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
  static Slab* of(const void* address) {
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
  Slab* nextMapped = nullptr;
  void* freed = nullptr;  // a list through the freed objects themselves
  std::size_t untouched = sizeof(Slab);
  std::size_t live = 0;
};

void* SlabPool::take(std::size_t size) {
  const Lock lock(taken_);
  if (!withRoom_) {
    // The first one takes only the small pages that it uses.
    Slab* slab = Slab::map(/*huge=*/slabCount_ > 0);
    slab->nextMapped = std::exchange(mapped_, slab);
    list(slab);
    ++slabCount_;
  }
  if (withRoom_ == empty_) empty_ = nullptr;
  void* object = withRoom_->take(size);
  if (!withRoom_->hasRoom(size)) unlist(withRoom_);
  return object;
}

void SlabPool::giveBack(void* object, std::size_t size) {
  const Lock lock(taken_);
  Slab* slab = Slab::of(object);
  if (!slab->hasRoom(size)) list(slab);
  slab->giveBack(object);
  if (slab->live != 0) return;

  if (Slab* surplus = std::exchange(empty_, slab)) {
    unlist(surplus);
    Slab** link = &mapped_;
    while (*link != surplus) link = &(*link)->nextMapped;
    *link = surplus->nextMapped;
    ::munmap(surplus, kSlabSize);
    --slabCount_;
  }
}

bool SlabPool::holds(const void* object) {
  const Lock lock(taken_);
  const Slab* wanted = Slab::of(object);
  for (const Slab* slab = mapped_; slab; slab = slab->nextMapped) {
    if (slab == wanted) return true;
  }
  return false;
}

void SlabPool::list(Slab* slab) {
  slab->previous = nullptr;
  slab->next = std::exchange(withRoom_, slab);
  if (slab->next) slab->next->previous = slab;
}

void SlabPool::unlist(const Slab* slab) {
  if (slab->next) slab->next->previous = slab->previous;
  (slab->previous ? slab->previous->next : withRoom_) = slab->next;
}

}  // namespace zyn
