#pragma once

#include <cmath>

#include <platform/geometry/point3d.h>

using XYZ = ZynGePoint3d;

namespace CGA {

/// The point at `length` from `from`, at its height, in the direction `angle` (radians from the x axis).
inline XYZ GetPtByPtAngLenXAx(const XYZ& from, double angle, double length) {
  return from + ZynGeVector3d(std::cos(angle), std::sin(angle), 0) * length;
}

}  // namespace CGA
