#include "host/objects/ids.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace zynhost {
namespace {

constexpr std::size_t kBlockSize = 1024;

struct StubBlock {
  std::array<ZynDbStub, kBlockSize> stubs;
  StubBlock* older = nullptr;
};

// The blocks of all threads, which last as long as the process.
std::atomic<StubBlock*> newestBlock = nullptr;

/// Stubs that may serve a new object, the latest to be given up last.
using Spares = std::vector<ZynDbStub*>;

// What the threads have given back. A thread comes here only when its own spares run out, and leaves with a block's
// worth, so it takes the lock once for many stubs. Never destroyed, since a thread may end after the process has
// begun to.
struct Shared {
  std::mutex lock;
  Spares spares;
};
Shared& shared() {
  static auto* const kept = [] {
    auto* made = new Shared;
    // A child that is forked while another thread holds the lock has the lock free.
    ::pthread_atfork([] { shared().lock.lock(); }, [] { shared().lock.unlock(); }, [] { shared().lock.unlock(); });
    return made;
  }();
  return *kept;
}

void giveBack(Spares& spares) {
  Shared& all = shared();
  {
    const std::lock_guard lock(all.lock);
    all.spares.insert(all.spares.end(), spares.begin(), spares.end());
  }
  Spares().swap(spares);
}

[[gnu::tls_model("initial-exec")]] constinit thread_local bool threadEnded = false;

/// The thread's spares, which go to the others when its application ends, or else when it ends. What it gives up
/// after that stays with the ids of its last object.
struct ThreadSpares {
  ThreadSpares() = default;
  ThreadSpares(const ThreadSpares&) = delete;
  ThreadSpares& operator=(const ThreadSpares&) = delete;
  ~ThreadSpares() {
    giveBack(spares);
    threadEnded = true;
  }

  Spares spares;
};
Spares& mySpares() {
  thread_local ThreadSpares held;
  return held.spares;
}

[[gnu::tls_model("initial-exec")]] constinit thread_local std::size_t stubsInUse = 0;
[[gnu::tls_model("initial-exec")]] constinit thread_local std::int32_t lastHandle = 0;

void refill(Spares& spares) {
  {
    Shared& all = shared();
    const std::lock_guard lock(all.lock);
    const auto taken = all.spares.end() - static_cast<std::ptrdiff_t>(std::min(kBlockSize, all.spares.size()));
    spares.assign(taken, all.spares.end());
    all.spares.erase(taken, all.spares.end());
  }
  if (!spares.empty()) return;
  auto* block = new StubBlock;
  block->older = newestBlock.load(std::memory_order_relaxed);
  while (!newestBlock.compare_exchange_weak(block->older, block)) {
  }
  // The first is taken first.
  for (auto stub = block->stubs.rbegin(); stub != block->stubs.rend(); ++stub) spares.push_back(&*stub);
}

}  // namespace

ZynDbStub* newStub(const ZynDbStub& contents) {
  Spares& spares = mySpares();
  if (spares.empty()) refill(spares);
  ZynDbStub& stub = *spares.back();
  spares.pop_back();
  ++stubsInUse;
  // A new generation, so that the ids of the stub's last object no longer read it.
  const std::uint32_t generation = (stub.state & zyn::kStubGenerationBits) + 1;
  stub = {contents.handle, (contents.state & ~zyn::kStubGenerationBits) | generation, contents.core};
  return &stub;
}

void endStub(ZynDbStub* stub) {
  if (!stub) return;
  --stubsInUse;
  // Its ids still read the handle.
  stub->state &= zyn::kStubGenerationBits;
  stub->core = nullptr;
}

void spareStub(ZynDbStub* stub) {
  // One that has served its last generation stays with the ids of that one.
  if (!stub || (stub->state & zyn::kStubGenerationBits) == zyn::kStubGenerationBits || threadEnded) return;
  mySpares().push_back(stub);
}

void giveBackSpareStubs() {
  if (!threadEnded) giveBack(mySpares());
}

std::int32_t newHandle() { return ++lastHandle; }

void reserveHandlesUpTo(std::int32_t handle) { lastHandle = std::max(lastHandle, handle); }

void restartHandles() {
  if (stubsInUse == 0) lastHandle = 0;
}

}  // namespace zynhost
