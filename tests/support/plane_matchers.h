#pragma once

#include <iomanip>
#include <ostream>

#include <gmock/gmock.h>

#include "host/geometry/box.h"
#include "host/geometry/vec.h"

namespace zynhost::geo {

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << std::setprecision(15) << '(' << point.x << ", " << point.y << ')';
}

/// Matches a point within the equal-point tolerance.
MATCHER_P(At, expected, "") { return distance(arg, expected) <= kEqualPoint; }
inline auto At(double x, double y) { return At(Vec2{x, y}); }

/// Matches a box by its two corners.
inline testing::Matcher<Box> Spans(Vec2 min, Vec2 max) {
  return testing::AllOf(testing::Field("min", &Box::min, At(min)), testing::Field("max", &Box::max, At(max)));
}

}  // namespace zynhost::geo
