#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace zyn {

/// The empty slabs that the pools of one thread keep for any of them, so that a drawing that follows another one on the
/// thread needs no fresh pages. Their memory is marked free: the system takes it back where it runs short, and leaves
/// it in place otherwise. Only the thread that owns the pools uses it.
class SlabSpares {
 public:
  /// 64 MB.
  static constexpr std::size_t kMostKept = 32;

  /// Null when it keeps none.
  void* take() noexcept { return count_ > 0 ? slabs_[--count_] : nullptr; }
  /// False, and the slab stays the caller's, when it keeps as many as it may.
  bool keep(void* slab) noexcept;
  /// Gives the memory of every slab that it keeps back to the system, and keeps their addresses.
  void giveBackMemory() noexcept;

 private:
  std::array<void*, kMostKept> slabs_{};
  std::size_t count_ = 0;
};

/// Memory for objects of one size, which every call names, with one thread at a time as its owner. Only the owner
/// takes blocks and gives them back, without a lock; any other thread hands a block to `receive`, which puts it on a
/// list of its own, and the owner takes that list whole when its slabs have no room left. A call that maps or unmaps
/// memory stops every other thread of the process that touches a new page, so slabs are mapped several at a time, and
/// empty ones go to the spares that the pool shares with the thread's other pools. It has no destructor to run, so
/// that static objects can give their memory back at any time.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): what other threads write has a cache line of its own
class SlabPool {
 public:
  /// One huge page.
  static constexpr std::size_t kSlabSize = std::size_t{2} << 20;
  static constexpr std::size_t kFreshSlabs = 8;

  /// Aligned for any type of that size, which is a multiple of a pointer's. By the owner.
  void* take(std::size_t size);
  /// By the owner, with a block of this size from any pool: one that another pool handed out goes to that pool.
  void giveBack(void* object, std::size_t size) noexcept;
  /// By a thread that owns no pool, with a block from any pool.
  static void giveBackToItsPool(void* object) noexcept;
  /// The size that the object was taken with, or 0 when it lies in none of the slabs of any pool. It may be anywhere.
  static std::size_t blockSizeAt(const void* object) noexcept;

  /// By the owner as it leaves the pool: the blocks that other threads gave back are taken in, and the empty slab that
  /// is kept goes to the spares, or back to the system where there are none.
  void trim() noexcept;

  std::size_t slabCount() const { return slabCount_; }
  /// Without spares, an empty slab that the pool does not keep is unmapped.
  void shareSpares(SlabSpares& spares) { spares_ = &spares; }

 private:
  struct Slab;

  void receive(void* object) noexcept;
  void takeInGivenBack() noexcept;
  void giveBackOwn(Slab* slab, void* object, std::size_t size) noexcept;
  void list(Slab* slab);
  void unlist(const Slab* slab);
  void addSlab(std::size_t size);
  void release(Slab* slab) noexcept;

  // The owner's alone.
  /// Only the slabs that have room are listed.
  Slab* withRoom_ = nullptr;
  /// Every slab, full or not.
  Slab* mapped_ = nullptr;
  /// One empty slab stays, so that making and dropping temporaries does not map and unmap.
  Slab* empty_ = nullptr;
  std::size_t slabCount_ = 0;
  /// Mapped for huge pages and never touched, from `fresh_` up to `freshEnd_`.
  std::byte* fresh_ = nullptr;
  std::byte* freshEnd_ = nullptr;
  SlabSpares* spares_ = nullptr;

  /// What other threads gave back, as a list through the blocks, on a cache line of its own.
  alignas(64) std::atomic<void*> givenBack_ = nullptr;
};

}  // namespace zyn
