#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>
#include <utility>

#include <platform/runtime/mapping.h>
#include <platform/runtime/slab_pool.h>

namespace zyn {
namespace {

/// Which stretches of the address space are slabs, one bit a slab, for a block whose size is no longer known. A leaf
/// is made when the first slab that it covers is mapped, and stays.
class SlabMap {
 public:
  bool add(const void* slab) noexcept {
    const std::uintptr_t index = indexOf(slab);
    std::atomic<Leaf*>& place = leaves_[index / kSlabsALeaf];
    Leaf* leaf = place.load(std::memory_order_acquire);
    if (!leaf) {
      auto* made = new (std::nothrow) Leaf{};
      if (!made) return false;
      if (place.compare_exchange_strong(leaf, made, std::memory_order_acq_rel)) {
        leaf = made;
      } else {
        delete made;
      }
    }
    (*leaf)[index % kSlabsALeaf / 64].fetch_or(bitOf(index), std::memory_order_release);
    return true;
  }

  void remove(const void* slab) noexcept {
    const std::uintptr_t index = indexOf(slab);
    Leaf& leaf = *leaves_[index / kSlabsALeaf].load(std::memory_order_acquire);
    leaf[index % kSlabsALeaf / 64].fetch_and(~bitOf(index), std::memory_order_release);
  }

  bool holds(const void* slab) const noexcept {
    const std::uintptr_t index = indexOf(slab);
    if (index >= kSlabsInAll) return false;
    const Leaf* leaf = leaves_[index / kSlabsALeaf].load(std::memory_order_acquire);
    return leaf && ((*leaf)[index % kSlabsALeaf / 64].load(std::memory_order_acquire) & bitOf(index)) != 0;
  }

 private:
  static constexpr unsigned kSlabShift = 21;
  static_assert(std::size_t{1} << kSlabShift == SlabPool::kSlabSize);
  /// What a process of 64-bit Linux can map.
  static constexpr std::size_t kSlabsInAll = std::size_t{1} << (48 - kSlabShift);
  static constexpr std::size_t kSlabsALeaf = std::size_t{1} << 15;

  using Leaf = std::array<std::atomic<std::uint64_t>, kSlabsALeaf / 64>;

  static std::uintptr_t indexOf(const void* slab) { return reinterpret_cast<std::uintptr_t>(slab) >> kSlabShift; }
  static std::uint64_t bitOf(std::uintptr_t index) { return std::uint64_t{1} << (index % 64); }

  std::array<std::atomic<Leaf*>, kSlabsInAll / kSlabsALeaf> leaves_{};
};

constinit SlabMap slabs;

}  // namespace

static_assert(SlabPool::kSlabSize == kHugePageSize, "a slab is mapped aligned to its size");

/// Stands at the start of its memory, which is aligned to its size, so that an object's address leads to it.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): what other threads read has a cache line of its own
struct alignas(64) SlabPool::Slab {
  Slab(SlabPool& owner, std::size_t size) : pool(&owner), blockSize(size) {}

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

  // The owner's alone.
  Slab* previous = nullptr;
  Slab* next = nullptr;
  Slab* nextMapped = nullptr;
  void* freed = nullptr;  // a list through the freed objects themselves
  std::size_t untouched = sizeof(Slab);
  std::size_t live = 0;

  // Read by any thread that gives a block back, on a cache line that the owner does not write.
  alignas(64) SlabPool* const pool;
  const std::size_t blockSize;
};

bool SlabSpares::keep(void* slab) noexcept {
  // Marking the memory free changes no mapping, and so stops no other thread.
  if (count_ == slabs_.size() || ::madvise(slab, SlabPool::kSlabSize, MADV_FREE) != 0) return false;
  slabs_[count_++] = slab;
  return true;
}

void SlabSpares::giveBackMemory() noexcept {
  for (std::size_t i = 0; i < count_; ++i) ::madvise(slabs_[i], SlabPool::kSlabSize, MADV_DONTNEED);
}

void* SlabPool::take(std::size_t size) {
  if (!withRoom_) [[unlikely]] {
    takeInGivenBack();
    if (!withRoom_) addSlab(size);
  }
  if (withRoom_ == empty_) empty_ = nullptr;
  void* object = withRoom_->take(size);
  if (!withRoom_->hasRoom(size)) unlist(withRoom_);
  return object;
}

void SlabPool::addSlab(std::size_t size) {
  std::byte* place = nullptr;
  if (slabCount_ == 0) {
    // The first one takes only the small pages that it uses.
    place = mapAligned(kSlabSize);
  } else if (void* spare = spares_ ? spares_->take() : nullptr) {
    place = static_cast<std::byte*>(spare);
  } else {
    if (fresh_ == freshEnd_) {
      // Each call that maps memory stops the threads that touch new pages, so the slabs come several at a time.
      fresh_ = mapAligned(kFreshSlabs * kSlabSize);
      freshEnd_ = fresh_ ? fresh_ + kFreshSlabs * kSlabSize : nullptr;
      if (fresh_) ::madvise(fresh_, kFreshSlabs * kSlabSize, MADV_HUGEPAGE);
    }
    place = std::exchange(fresh_, fresh_ ? fresh_ + kSlabSize : nullptr);
  }
  if (!place) throw std::bad_alloc();
  auto* slab = new (place) Slab(*this, size);
  if (!slabs.add(slab)) {
    ::munmap(slab, kSlabSize);
    throw std::bad_alloc();
  }
  slab->nextMapped = std::exchange(mapped_, slab);
  list(slab);
  ++slabCount_;
}

void SlabPool::giveBack(void* object, std::size_t size) noexcept {
  Slab* slab = Slab::of(object);
  if (slab->pool != this) [[unlikely]]
    return slab->pool->receive(object);
  giveBackOwn(slab, object, size);
}

void SlabPool::giveBackToItsPool(void* object) noexcept { Slab::of(object)->pool->receive(object); }

std::size_t SlabPool::blockSizeAt(const void* object) noexcept {
  return slabs.holds(Slab::of(object)) ? Slab::of(object)->blockSize : 0;
}

void SlabPool::trim() noexcept {
  takeInGivenBack();
  if (Slab* empty = std::exchange(empty_, nullptr)) release(empty);
}

void SlabPool::receive(void* object) noexcept {
  void*& link = *static_cast<void**>(object);
  link = givenBack_.load(std::memory_order_relaxed);
  while (!givenBack_.compare_exchange_weak(link, object, std::memory_order_release, std::memory_order_relaxed)) {
  }
}

void SlabPool::takeInGivenBack() noexcept {
  if (!givenBack_.load(std::memory_order_relaxed)) return;
  for (void* object = givenBack_.exchange(nullptr, std::memory_order_acquire); object;) {
    Slab* slab = Slab::of(object);
    giveBackOwn(slab, std::exchange(object, *static_cast<void**>(object)), slab->blockSize);
  }
}

void SlabPool::giveBackOwn(Slab* slab, void* object, std::size_t size) noexcept {
  if (!slab->hasRoom(size)) list(slab);
  slab->giveBack(object);
  if (slab->live == 0) {
    if (Slab* surplus = std::exchange(empty_, slab)) release(surplus);
  }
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

void SlabPool::release(Slab* slab) noexcept {
  unlist(slab);
  Slab** link = &mapped_;
  while (*link != slab) link = &(*link)->nextMapped;
  *link = slab->nextMapped;
  slabs.remove(slab);
  --slabCount_;
  if (!spares_ || !spares_->keep(slab)) ::munmap(slab, kSlabSize);
}

}  // namespace zyn
