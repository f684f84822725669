#pragma once

#include <cstdint>

#include <platform/runtime/stub.h>

namespace zynhost {

/// A stub is never freed or used again, since an id may be kept for ever. So an object gets one only when its id is
/// asked for.
ZynDbStub* newStub(const ZynDbStub& contents);
/// Marks the stub, if there is one, as that of an object that is gone.
void retireStub(ZynDbStub* stub);

/// The greatest handle that is taken over from a file. It leaves as many again for new objects.
inline constexpr std::int32_t kMaxFiledHandle = 1 << 30;

/// Handles are counted by thread and not by drawing, since an object has its id before it is known where it will go.
std::int32_t newHandle();
/// Makes sure that later handles are greater.
void reserveHandlesUpTo(std::int32_t handle);
/// Does nothing while an object that has an id is left, since that one may still enter a drawing.
void restartHandles();

}  // namespace zynhost
