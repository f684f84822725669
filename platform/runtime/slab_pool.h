#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace zyn {

/// Memory for objects of one size, which every call names. Any thread may use it. It has no destructor to run, so that
/// static objects can give their memory back at any time.
class SlabPool {
 public:
  static constexpr std::size_t kSlabSize = std::size_t{2} << 20;

  /// Aligned for any type of that size, which is a multiple of a pointer's.
  void* take(std::size_t size);
  void giveBack(void* object, std::size_t size);
  /// Whether the object lies in one of the pool's slabs.
  bool holds(const void* object);

  std::size_t slabCount() const { return slabCount_; }

 private:
  struct Slab;

  /// Held for the few steps of a take or a give-back. Objects belong to one thread, so another one seldom waits, and
  /// never for long.
  class Lock {
   public:
    explicit Lock(std::atomic<bool>& taken) : taken_(taken) {
      while (taken_.exchange(true, std::memory_order_acquire)) {
        while (taken_.load(std::memory_order_relaxed)) std::this_thread::yield();
      }
    }
    ~Lock() { taken_.store(false, std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    std::atomic<bool>& taken_;
  };

  void list(Slab* slab);
  void unlist(const Slab* slab);

  std::atomic<bool> taken_ = false;
  /// Only the slabs that have room are listed.
  Slab* withRoom_ = nullptr;
  /// Every slab, full or not.
  Slab* mapped_ = nullptr;
  /// One empty slab stays, so that making and dropping temporaries does not map and unmap.
  Slab* empty_ = nullptr;
  std::size_t slabCount_ = 0;
};

}  // namespace zyn
