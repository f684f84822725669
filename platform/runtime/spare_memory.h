#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace zyn {

/// The memory that each thread keeps of the last object of the kind `Kind` to go, for the next one to be made there:
/// what nearly every call would otherwise take from the heap and give back, as the shapes that a question about a curve
/// makes, or the list of the points that it finds. Unlike `ThreadSpare`, which lends one object out as it is, with what
/// it has grown, this keeps bare memory, and the next object is constructed in it afresh.
template <class Kind>
class SpareBlock {
 public:
  /// Null when the thread keeps no block of at least `size` bytes.
  static void* take(std::size_t size) {
    if (!spare_ || spareSize_ < size) return nullptr;
    lent_ = {spare_, spareSize_};
    return std::exchange(spare_, nullptr);
  }
  /// False, and `block` stays the caller's, when the thread keeps one already or has begun to end, or when the block is
  /// larger than a thread should hold on to. The block that `take` handed out last keeps the size that it had.
  static bool keep(void* block, std::size_t size) {
    if (const Lent lent = std::exchange(lent_, {}); lent.block == block) size = lent.size;
    if (spare_ || size > kLargestKept || !mayKeep()) return false;
    spare_ = block;
    spareSize_ = size;
    return true;
  }

 private:
  static constexpr std::size_t kLargestKept = 4096;

  enum class Stage : std::uint8_t { kFresh, kKeeping, kEnded };

  struct Lent {
    void* block = nullptr;
    std::size_t size = 0;
  };

  /// Frees the spare as the thread ends.
  struct Keeper {
    ~Keeper() {
      stage_ = Stage::kEnded;
      ::operator delete(std::exchange(spare_, nullptr));
    }
  };

  static bool mayKeep() {
    if (stage_ == Stage::kFresh) {
      thread_local Keeper keeper;
      stage_ = Stage::kKeeping;
    }
    return stage_ == Stage::kKeeping;
  }

  // Reached without a call.
  [[gnu::tls_model("initial-exec")]] static inline constinit thread_local void* spare_ = nullptr;
  [[gnu::tls_model("initial-exec")]] static inline constinit thread_local std::size_t spareSize_ = 0;
  [[gnu::tls_model("initial-exec")]] static inline constinit thread_local Lent lent_;
  [[gnu::tls_model("initial-exec")]] static inline constinit thread_local Stage stage_ = Stage::kFresh;
};

/// For a final class of which nearly every call makes one and soon drops it, as the list of an object's dependents or
/// an intersector. The class derives from `KeepsSpareMemory` of itself.
template <class T>
class KeepsSpareMemory {
 public:
  static void* operator new(std::size_t size) {
    static_assert(std::is_final_v<T>, "the memory of one object must fit the next");
    void* block = SpareBlock<T>::take(size);
    return block ? block : ::operator new(size);
  }
  static void operator delete(void* object, std::size_t size) noexcept {
    if (!SpareBlock<T>::keep(object, size)) ::operator delete(object);
  }
};

/// An allocator that keeps a spare block for the next allocation, as one from `std::allocate_shared` or of a vector.
/// Each `Kind` keeps its own, so that two containers that live at once can each have one.
template <class T, class Kind = T>
struct SpareAllocator {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = SpareAllocator<U, Kind>;
  };

  SpareAllocator() = default;
  template <class U>
  SpareAllocator(const SpareAllocator<U, Kind>&) {}

  T* allocate(std::size_t count) {
    void* block = SpareBlock<SpareAllocator>::take(count * sizeof(T));
    return static_cast<T*>(block ? block : ::operator new(count * sizeof(T)));
  }
  void deallocate(T* objects, std::size_t count) noexcept {
    if (!SpareBlock<SpareAllocator>::keep(objects, count * sizeof(T))) ::operator delete(objects);
  }

  template <class U>
  friend bool operator==(const SpareAllocator&, const SpareAllocator<U, Kind>&) {
    return true;
  }
};

}  // namespace zyn
