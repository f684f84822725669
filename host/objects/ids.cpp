#include "host/objects/ids.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>

namespace zynhost {
namespace {

struct StubBlock {
  std::array<ZynDbStub, 1024> stubs;
  StubBlock* older = nullptr;
};

// The blocks of all threads, which last as long as the process.
std::atomic<StubBlock*> newestBlock = nullptr;

[[gnu::tls_model("initial-exec")]] constinit thread_local ZynDbStub* nextStub = nullptr;
[[gnu::tls_model("initial-exec")]] constinit thread_local std::size_t stubsLeft = 0;
[[gnu::tls_model("initial-exec")]] constinit thread_local std::size_t stubsInUse = 0;
[[gnu::tls_model("initial-exec")]] constinit thread_local std::int32_t lastHandle = 0;

}  // namespace

ZynDbStub* newStub(const ZynDbStub& contents) {
  if (stubsLeft == 0) {
    auto* block = new StubBlock;
    block->older = newestBlock.exchange(block);
    nextStub = block->stubs.data();
    stubsLeft = block->stubs.size();
  }
  --stubsLeft;
  ++stubsInUse;
  *nextStub = contents;
  return nextStub++;
}

void retireStub(ZynDbStub* stub) {
  if (!stub) return;
  *stub = {stub->handle};
  --stubsInUse;
}

std::int32_t newHandle() { return ++lastHandle; }

void reserveHandlesUpTo(std::int32_t handle) { lastHandle = std::max(lastHandle, handle); }

void restartHandles() {
  if (stubsInUse == 0) lastHandle = 0;
}

}  // namespace zynhost
