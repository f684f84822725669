#pragma once

#include <platform/geometry/vector3d.h>

/// A place in the drawing. The default is the origin.
class ZYN_API ZynGePoint3d {
 public:
  constexpr ZynGePoint3d() = default;
  constexpr ZynGePoint3d(double x, double y, double z) : x(x), y(y), z(z) {}

  constexpr ZynGePoint3d operator+(const ZynGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr ZynGePoint3d operator-(const ZynGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr ZynGeVector3d operator-(const ZynGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  constexpr ZynGePoint3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr ZynGePoint3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr ZynGePoint3d operator*(double factor, const ZynGePoint3d& p) { return p * factor; }
  constexpr ZynGePoint3d& operator+=(const ZynGeVector3d& v) { return *this = *this + v; }
  constexpr ZynGePoint3d& operator-=(const ZynGeVector3d& v) { return *this = *this - v; }
  /// Exact; `isEqualTo` allows for rounding.
  constexpr bool operator==(const ZynGePoint3d&) const = default;

  double distanceTo(const ZynGePoint3d& p) const { return (*this - p).length(); }
  bool isEqualTo(const ZynGePoint3d& p, const ZynGeTol& tolerance = ZynGeContext::gTol) const {
    return distanceTo(p) <= tolerance.equalPoint();
  }

  ZynGePoint3d& transformBy(const ZynGeMatrix3d& matrix);

  double x = 0;
  double y = 0;
  double z = 0;
};
