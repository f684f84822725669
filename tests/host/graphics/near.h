/*
 * Matchers that compare points and boxes coordinate by coordinate within geo::kEqualPoint; Spans
 * hands each corner to IsAt, so a failed expectation names the corner and the coordinate that is
 * off.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/geometry/box.h"
#include "host/geometry/vec.h"

namespace zynhost::gfx {

inline testing::Matcher<geo::Vec2> IsAt(double x, double y) {
  return testing::AllOf(testing::Field("x", &geo::Vec2::x, testing::DoubleNear(x, geo::kEqualPoint)),
                        testing::Field("y", &geo::Vec2::y, testing::DoubleNear(y, geo::kEqualPoint)));
}

inline testing::Matcher<geo::Box> Spans(geo::Vec2 min, geo::Vec2 max) {
  return testing::AllOf(testing::Field("min", &geo::Box::min, IsAt(min.x, min.y)),
                        testing::Field("max", &geo::Box::max, IsAt(max.x, max.y)));
}

}  // namespace zynhost::gfx
