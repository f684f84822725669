#include <cmath>
#include <numbers>

#include <platform/geometry/vector3d.h>

ZynGeVector3d ZynGeVector3d::normal(const ZynGeTol& tolerance) const {
  const double size = length();
  return size > tolerance.equalPoint() ? *this / size : ZynGeVector3d();
}

double ZynGeVector3d::angleTo(const ZynGeVector3d& v, const ZynGeVector3d& reference) const {
  constexpr double kFullTurn = 2 * std::numbers::pi;
  const ZynGeVector3d axis = cross(v);
  // Adding zero turns a negative zero, which would read as half a turn, into a positive one.
  const double angle = std::atan2(axis.length(), dot(v) + 0.0);
  const bool isClockwise = (reference == ZynGeVector3d() ? axis.z : axis.dot(reference)) < 0;
  return isClockwise ? std::fmod(kFullTurn - angle, kFullTurn) : angle;
}
