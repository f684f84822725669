#pragma once

#include <cstdint>

#include <platform/runtime/stub.h>

namespace zynhost {

/// A stub that the object keeps until it has gone; its id is `zyn::idOfStub`. An object gets one only when its id is
/// asked for.
///
/// The memory of stubs is never freed, since an id may be read for ever, but a stub serves one object after another.
/// Once its object has gone, its ids still read its handle, until the stub is spare and serves a new object: then its
/// generation moves on, and those ids read nothing. A stub that has served all its generations is left to the ids of
/// the last.
ZynDbStub* newStub(const ZynDbStub& contents);
/// Marks the stub, if there is one, as that of an object that is gone.
void endStub(ZynDbStub* stub);
/// Lets an ended stub serve a new object: once its drawing has ended, or at once for an object that was in none.
void spareStub(ZynDbStub* stub);
inline void retireStub(ZynDbStub* stub) {
  endStub(stub);
  spareStub(stub);
}
/// What the stub shows of the object's state, beside the stub's generation.
inline void showState(ZynDbStub& stub, std::uint32_t state) {
  stub.state = (state & ~zyn::kStubGenerationBits) | (stub.state & zyn::kStubGenerationBits);
}
/// Gives the thread's spare stubs to all threads, as its application ends.
void giveBackSpareStubs();

/// The greatest handle that is taken over from a file. It leaves as many again for new objects.
inline constexpr std::int32_t kMaxFiledHandle = 1 << 30;

/// Handles are counted by thread and not by drawing, since an object has its id before it is known where it will go.
std::int32_t newHandle();
/// Makes sure that later handles are greater.
void reserveHandlesUpTo(std::int32_t handle);
/// Does nothing while an object that has an id is left, since that one may still enter a drawing.
void restartHandles();

}  // namespace zynhost
