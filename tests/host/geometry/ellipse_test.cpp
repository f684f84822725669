/*
 * Checks ellipses against results known from formulas. An ellipse takes its centre, one half axis
 * as a vector, the length of the other and, for an arc, a start and a signed sweep. Positive
 * offsets of the whole ellipse go inwards, and a null offset means that nothing is left.
 */
#include "host/geometry/ellipse.h"

#include <cmath>

#include "host/geometry/spline.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::geo {
namespace {

TEST(GeoEllipse, HasTheLengthOfTheEllipticIntegral) {
  for (const double ratio : {1.0, 0.5, 0.01}) {
    const double perimeter = 4000 * std::comp_ellint_2(std::sqrt(1 - ratio * ratio));
    EXPECT_NEAR(Ellipse({}, {600, 800}, 1000 * ratio).length(), perimeter, kEqualPoint);
    // The given axis is the shorter one here. Half a turn covers half the perimeter from any
    // start, as an ellipse is symmetric about its centre.
    EXPECT_NEAR(Ellipse({}, {1000 * ratio, 0}, 1000, {1, -kPi}).length(), perimeter / 2, kEqualPoint);
  }
  // Flat, it runs from -3 to 3 and back.
  EXPECT_NEAR(Ellipse({}, {3, 0}, 0).length(), 12, kEqualPoint);
}

TEST(GeoEllipse, FindsTheClosestPointFromInsideAThinOne) {
  // From (x, 0) near the centre, the nearest points have the abscissa x a² / (a² - b²).
  const Vec2 foot = Ellipse({}, {100, 0}, 1, {0, kPi}).closest({50, 0}).point;
  const double x = 50 * 10000.0 / 9999;
  EXPECT_THAT(foot, At(x, std::sqrt(1 - x * x / 10000)));
  EXPECT_THAT(Ellipse({}, {100, 0}, 1, {0, kPi}).closest({-50, 0}).point, At(-foot.x, foot.y));
}

TEST(GeoEllipse, GrowsAtBothEndsUntilItCloses) {
  const Ellipse arc({}, {4, 0}, 1, {1, -2});
  // Each end grows by 1.5, hence 3 in all.
  EXPECT_NEAR(arc.extended(1.5)->length(), arc.length() + 3, kEqualPoint);
  EXPECT_TRUE(arc.extended(1e6)->closed());
}

TEST(GeoEllipse, HasAClosedSplineAsOffsetUntilItShrinksAway) {
  const Ellipse ellipse({1e6, 1e6}, {10, 0}, 5);
  // The tips have a radius of 2.5, so 4 inwards cuts a loop out of each.
  for (const double distance : {-3.0, 1.0, 4.0}) {
    const CurvePtr offset = ellipse.offset(distance);
    ASSERT_TRUE(offset && offset->as<Spline>() && offset->closed()) << distance;
    // The height shrinks at both ends of the minor axis: 16 for -3, 8 for 1 and 2 for 4.
    EXPECT_NEAR(offset->bounds().size().y, 2 * (5 - distance), kEqualPoint);
    for (int i = 0; i <= 100; ++i) {
      EXPECT_NEAR(ellipse.closest(offset->point(i / 100.0)).distance, std::abs(distance), kEqualPoint);
    }
  }
  EXPECT_EQ(ellipse.offset(5), nullptr);
}

}  // namespace
}  // namespace zynhost::geo
