#pragma once

#include <cmath>

#include <platform/export.h>
#include <platform/geometry/tolerance.h>

class ZynGeMatrix3d;

/// A direction with a length. The default is the zero vector.
class ZYN_API ZynGeVector3d {
 public:
  constexpr ZynGeVector3d() = default;
  constexpr ZynGeVector3d(double x, double y, double z) : x(x), y(y), z(z) {}

  constexpr ZynGeVector3d operator+(const ZynGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr ZynGeVector3d operator-(const ZynGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr ZynGeVector3d operator-() const { return {-x, -y, -z}; }
  constexpr ZynGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr ZynGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr ZynGeVector3d operator*(double factor, const ZynGeVector3d& v) { return v * factor; }
  constexpr ZynGeVector3d& operator+=(const ZynGeVector3d& v) { return *this = *this + v; }
  constexpr ZynGeVector3d& operator-=(const ZynGeVector3d& v) { return *this = *this - v; }
  constexpr ZynGeVector3d& operator*=(double factor) { return *this = *this * factor; }
  constexpr ZynGeVector3d& operator/=(double divisor) { return *this = *this / divisor; }
  /// Exact; `isEqualTo` allows for rounding.
  constexpr bool operator==(const ZynGeVector3d&) const = default;

  constexpr double dot(const ZynGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr ZynGeVector3d cross(const ZynGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  double length() const { return std::sqrt(dot(*this)); }
  bool isEqualTo(const ZynGeVector3d& v, const ZynGeTol& tolerance = ZynGeContext::gTol) const {
    return (*this - v).length() <= tolerance.equalPoint();
  }

  /// The vector of length 1 in the same direction. One no longer than the tolerance has none, and gives zero.
  ZynGeVector3d normal(const ZynGeTol& tolerance = ZynGeContext::gTol) const;
  ZynGeVector3d& normalize(const ZynGeTol& tolerance = ZynGeContext::gTol) { return *this = normal(tolerance); }

  /// The angle in [0, 2π), counter-clockwise when seen from the tip of `reference`; a zero reference is the z axis.
  double angleTo(const ZynGeVector3d& v, const ZynGeVector3d& reference = {0, 0, 0}) const;

  /// The matrix's translation does not act on a vector.
  ZynGeVector3d& transformBy(const ZynGeMatrix3d& matrix);

  double x = 0;
  double y = 0;
  double z = 0;
};
