#include <pthread.h>

#include <array>
#include <mutex>
#include <new>
#include <utility>

#include <platform/runtime/block_heap.h>
#include <platform/runtime/sanitizers.h>
#include <platform/runtime/slab_pool.h>

namespace zyn {
namespace {

constexpr std::size_t kLargestPooled = kUnderAddressSanitizer ? 0 : 512;
constexpr std::size_t kGranule = 8;

/// The pools of one thread, one for each size. They outlive the thread, since blocks may: process-wide objects are
/// made on whichever thread first needs them and go as the process ends.
struct Heap {
  Heap() {
    for (SlabPool& pool : pools) pool.shareSpares(spares);
  }

  std::array<SlabPool, kLargestPooled / kGranule + 1> pools;
  SlabSpares spares;
  Heap* nextLeft = nullptr;
};

[[gnu::tls_model("initial-exec")]] constinit thread_local Heap* threadHeap = nullptr;

/// The heaps that threads left as they ended, for the next ones to take over. The lock is held for one step of the
/// list, never across a call to the system, and a fork leaves it free in the child.
class LeftHeaps {
 public:
  Heap* take() {
    const std::lock_guard lock(mutex_);
    return left_ ? std::exchange(left_, left_->nextLeft) : nullptr;
  }
  void leave(Heap* heap) {
    const std::lock_guard lock(mutex_);
    heap->nextLeft = std::exchange(left_, heap);
  }

  void lockForFork() { mutex_.lock(); }
  void unlockAfterFork() { mutex_.unlock(); }

 private:
  std::mutex mutex_;
  Heap* left_ = nullptr;
};

constinit LeftHeaps leftHeaps;

/// Runs after the thread's own destructors, which may still give blocks back: anything that the thread gives back
/// later goes to the heap as from another thread, and anything that it takes later makes it take a heap again.
void leave(void* left) {
  threadHeap = nullptr;
  auto* heap = static_cast<Heap*>(left);
  for (SlabPool& pool : heap->pools) pool.trim();
  heap->spares.giveBackMemory();
  leftHeaps.leave(heap);
}

/// The key whose destructor hands a thread's heap on, made as the library loads, before a second thread can start.
/// The heaps of the other threads of a forked parent stay as they were, without an owner, since one of them may have
/// been in the middle of a step.
class ThreadEnd {
 public:
  ThreadEnd() {
    made_ = ::pthread_key_create(&key_, leave) == 0;
    ::pthread_atfork([] { leftHeaps.lockForFork(); }, [] { leftHeaps.unlockAfterFork(); },
                     [] { leftHeaps.unlockAfterFork(); });
  }

  /// Without a key, the thread keeps its heap when it ends.
  void watch(Heap* heap) const {
    if (made_) ::pthread_setspecific(key_, heap);
  }

 private:
  pthread_key_t key_{};
  bool made_ = false;
};

const ThreadEnd& threadEnd() {
  static const ThreadEnd once;
  return once;
}

[[maybe_unused]] const ThreadEnd& madeAsTheLibraryLoads = threadEnd();

[[gnu::noinline]] Heap* takeHeap() {
  Heap* heap = leftHeaps.take();
  if (!heap) heap = new Heap;
  threadEnd().watch(heap);
  return threadHeap = heap;
}

}  // namespace

void* takeBlock(std::size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  Heap* heap = threadHeap;
  if (!heap) [[unlikely]]
    heap = takeHeap();
  return heap->pools[size / kGranule].take(size);
}

void giveBackBlock(void* block, std::size_t size) noexcept {
  if (size > kLargestPooled) return ::operator delete(block);
  if (Heap* heap = threadHeap) return heap->pools[size / kGranule].giveBack(block, size);
  SlabPool::giveBackToItsPool(block);
}

void giveBackBlock(void* block) noexcept {
  const std::size_t size = SlabPool::blockSizeAt(block);
  size != 0 ? giveBackBlock(block, size) : ::operator delete(block);
}

}  // namespace zyn
