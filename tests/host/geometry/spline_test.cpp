/*
 * Checks splines made from fit points, from joined Bézier pieces or from edited data. Creation and
 * editing give an empty result for unsound input, so the tests unwrap the value where they expect
 * success. Lengths are held against exact integrals, and offsets against their distance from the
 * source curve.
 */
#include "host/geometry/spline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/geometry/polyline.h"
#include "host/geometry/untangling.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::geo {
namespace {

/// The chords are 5, 12 and 3 long.
Spline wave(Vec2 startTangent = {}, Vec2 endTangent = {}) {
  return Spline::through({{0, 0}, {3, 4}, {3, 4}, {15, 4}, {15, 1}}, startTangent, endTangent).value();
}

TEST(GeoSpline, PassesItsFitPointsWithOrWithoutEndTangents) {
  const Spline free = wave();
  const Spline held = wave({0, 7}, {-1, 0});
  for (const Spline& spline : {free, held}) {
    // The repeated fit point adds no chord, and the parameter follows the chords: 5 / 20 = 0.25
    // and 17 / 20 = 0.85.
    EXPECT_THAT(spline.point(0.25), At(3, 4));
    EXPECT_THAT(spline.point(0.85), At(15, 4));
    EXPECT_THAT(spline.end(), At(15, 1));
  }
  // Without a given tangent an end is free, with no second derivative.
  EXPECT_THAT(free.secondDerivative(0), At(0, 0));
  EXPECT_THAT(free.secondDerivative(1), At(0, 0));
  // Only the direction of the given tangent is compared, as its length of 7 is not kept as a
  // promise.
  EXPECT_THAT(unit(held.derivative(0)), At(0, 1));
  EXPECT_THAT(unit(held.derivative(1)), At(-1, 0));
}

TEST(GeoSpline, KeepsItsShapeWhenAKnotIsInserted) {
  std::vector<ControlPoint> controls = wave().data().controls;
  // An uneven weight makes the curve rational, so the insertion must treat the weights along with
  // the points.
  controls[2].weight = 5;
  const Spline spline = wave().withControls(controls).value();
  const Spline finer = spline.withKnot(0.5).value().withKnot(0.25).value().withKnot(0.25).value();
  EXPECT_EQ(finer.data().controls.size(), controls.size() + 3);
  for (const double t : {0.1, 0.25, 0.4, 0.7, 0.9}) EXPECT_THAT(finer.point(t), At(spline.point(t)));
  // The ends, a value that is no number and a third insertion at 0.25 are refused.
  for (const double refused : {0.0, 0.25, 1.0, std::nan("")}) EXPECT_FALSE(finer.withKnot(refused));
}

TEST(GeoSpline, RefusesUnsoundData) {
  Spline::Data data = wave().data();
  data.controls[1].weight = 0;
  EXPECT_FALSE(Spline::from(data));
  EXPECT_FALSE(wave().withControls({{}, {}, {}, {}}));
  EXPECT_FALSE(Spline::through({}));
  EXPECT_FALSE(Spline::through({{0, 0}, {std::nan(""), 1}, {2, 0}}));
}

TEST(GeoSpline, MeasuresItsLengthAlsoRoundACusp) {
  const Spline parabola = Spline::joining({Bezier::hermite({0, 0}, {1000, 0}, {1000, 1000}, {1000, 2000})}).value();
  EXPECT_NEAR(parabola.length(), 1000 * (std::sqrt(5) / 2 + std::asinh(2) / 4), kEqualPoint);
  // (t², t³) for t from -1 to 2.
  const Spline cusp = Spline::joining({Bezier::hermite({1, -1}, {-6, 9}, {4, 8}, {12, 36})}).value();
  // Either side of the cusp, where the speed falls to 0, has the length ((4 + 9t²)^1.5 - 8) / 27,
  // with t² = 1 and t² = 4.
  EXPECT_NEAR(cusp.length(), (std::pow(13, 1.5) + std::pow(40, 1.5) - 16) / 27, 1e-9);
}

TEST(GeoSpline, HasAnOffsetOnItsLeft) {
  const Spline spline = wave();
  const CurvePtr offset = spline.offset(0.5);
  for (const double t : {0.0, 0.2, 0.6, 0.87, 1.0}) {
    EXPECT_TRUE(offset->contains(spline.point(t) + leftOf(unit(spline.derivative(t))) * 0.5)) << t;
  }
}

TEST(GeoSpline, CutsEveryLoopOutOfTheOffsetOfADenseWiggle) {
  // Fit points 0.01 apart that swing up to 0.05 either way, so that nearly every bend is far tighter than the distance.
  std::vector<Vec2> points;
  for (int i = 0; i < 150; ++i) points.push_back({0.01 * i, 0.05 * std::sin(i)});
  const Spline wiggle = Spline::through(points).value();
  // The one above, and the one below.
  for (const CurvePtr& curve : {CurvePtr(shared(wiggle)), wiggle.reversed()}) {
    const CurvePtr offset = curve->offset(1);
    ASSERT_TRUE(offset);
    double worst = 0;
    // A loop left in the offset would come nearer to the curve than 1, and a wrong cut would stray
    // farther away.
    for (int i = 0; i <= 1000; ++i)
      worst = std::max(worst, std::abs(curve->closest(offset->point(i / 1000.0)).distance - 1));
    EXPECT_LE(worst, kEqualPoint);
    std::vector<Polyline::Vertex> chords;
    for (const Vec2 point : offset->flattened(kEqualPoint)) chords.push_back({point});
    EXPECT_FALSE(crossesItself(Polyline(chords)));
  }
}

}  // namespace
}  // namespace zynhost::geo
