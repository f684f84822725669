/*
 * Checks arcs in the plane on crossing angle 0, on the sign of their sweep and on offsets that
 * reach the centre.
 */
#include "host/geometry/arc.h"

#include "tests/support/plane_matchers.h"

namespace zynhost::geo {
namespace {

TEST(GeoArc, CrossesAngleZero) {
  const Arc arc({1, 1}, 2, AngleRange::counterClockwise(1.5 * kPi, 0.5 * kPi));
  EXPECT_NEAR(arc.length(), 2 * kPi, 1e-12);
  EXPECT_NEAR(arc.closest({9, 1}).param, 0.5, 1e-12);
  // The target faces the missing left half, so the nearer end wins: (1, 3) over (1, -1).
  EXPECT_THAT(arc.closest({-5, 2}).point, At(1, 3));
  EXPECT_THAT(arc.bounds().min, At(1, -1));
  EXPECT_THAT(arc.bounds().max, At(3, 3));
}

TEST(GeoArc, RunsThroughThreePointsEitherWayRound) {
  EXPECT_NEAR(Arc::through({1, 0}, {0, 1}, {0, -1}).value().sweep(), 1.5 * kPi, 1e-12);
  // The same points in reverse order give the same circle with a negative sweep, which means
  // clockwise.
  EXPECT_NEAR(Arc::through({0, -1}, {0, 1}, {1, 0}).value().sweep(), -1.5 * kPi, 1e-12);
  EXPECT_THAT(Arc::through({0, -1}, {0, 1}, {1, 0}).value().center(), At(0, 0));
  EXPECT_FALSE(Arc::through({0, 0}, {3, 3}, {1, 1}));
}

TEST(GeoArc, HasNoOffsetThroughItsCentre) {
  const Arc circle = Arc::circle({}, 2);
  // A positive offset goes to the left of travel, inwards on this circle, so -1 gives radius 3.
  // Reversed, the same -1 gives 1.
  EXPECT_DOUBLE_EQ(circle.offset(-1)->as<Arc>()->radius(), 3);
  EXPECT_DOUBLE_EQ(circle.reversed()->offset(-1)->as<Arc>()->radius(), 1);
  EXPECT_EQ(circle.offset(2), nullptr);
}

}  // namespace
}  // namespace zynhost::geo
