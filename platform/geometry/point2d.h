#pragma once

#include <cmath>

/// A place in the drawing plane. The default is the origin.
class ZynGePoint2d {
 public:
  constexpr ZynGePoint2d() = default;
  constexpr ZynGePoint2d(double x, double y) : x(x), y(y) {}

  constexpr bool operator==(const ZynGePoint2d&) const = default;

  double distanceTo(const ZynGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

  double x = 0;
  double y = 0;
};
