/*
 * Tests where two curves meet, through intersectWith and the crossings helper. Curves are built in
 * memory and intersected, often in both orders, and the points found are compared by number and
 * place. The cases cover the modes that extend an operand, touching and nearly parallel curves far
 * from the origin, and curves at different heights. The last two tests call intersectWith
 * directly, because they need an array that already holds points.
 */
#include "tests/entities/curve_samples.h"

namespace {

using namespace curve_samples;
using namespace ZynDb;

using IntersectionEntityTest = DrawingTest;

TEST_F(IntersectionEntityTest, ExtendsTheOperandThatTheModeNames) {
  // Each curve stops short of the wall, which it would meet at the point if it went on.
  const ZynDbLine line({0, 0, 0}, {1, 0, 0});
  // The full circle around (4, 0) with radius 1 touches the wall at (5, 0), a point that this
  // quarter arc does not reach.
  const ZynDbArc arc({4, 0, 0}, 1, pi / 2, pi);
  const ZynDbEllipse ellipse({3, 0, 0}, kUp, {2, 0, 0}, 0.5, pi / 2, pi);
  const ZynDbPolyline polyline = polylineThrough({{0, 9}, {0, 0}, {1, 0}});
  const ZynGePoint3d point(5, 0, 0);
  const ZynDbSpline wall({{5, -1, 0}, {5, 1, 0}});

  for (const ZynDbCurve* curve : std::initializer_list<const ZynDbCurve*>{&line, &arc, &ellipse, &polyline}) {
    SCOPED_TRACE(curve->isA()->name());
    // This and Other refer to the order of the call: with the wall first, the short curve is the
    // other operand. Here it is the one extended, so one point is found.
    for (const Points& met :
         {crossings(*curve, wall, kIntersectExtendThis), crossings(wall, *curve, kIntersectExtendOther),
          crossings(*curve, wall, kIntersectExtendBoth)}) {
      ASSERT_EQ(met.length(), 1);
      EXPECT_TRUE(isNear(met[0], point));
    }
    // No mode here extends the short curve, so nothing is found even where the wall may be
    // extended.
    for (const Points& missed : {crossings(*curve, wall), crossings(*curve, wall, kIntersectExtendOther),
                                 crossings(wall, *curve, kIntersectExtendThis)}) {
      EXPECT_TRUE(missed.isEmpty());
    }
  }
}

TEST_F(IntersectionEntityTest, HardCasesHoldAtEverySizeAndPlace) {
  const ZynDbCircle circle({0, 0, 0}, kUp, 1);
  const ZynDbLine tangent({-2, 1, 0}, {2, 1, 0});
  const ZynDbCircle touching({3, 0, 0}, kUp, 2);
  const ZynDbCircle concentric({0, 0, 0}, kUp, 2);
  const ZynDbArc acrossZero({0, 0, 0}, 1, -1, 1);
  const ZynDbLine endsOnIt({1, 0, 0}, {3, 1, 0});
  // Two segments share the corner (0, 1) that touches the tangent, and the point must count once.
  const ZynDbPolyline wedge = polylineThrough({{-1, 0}, {0, 1}, {-1, 2}});
  // The ellipse is 0.02 high at its centre line and crosses the unit circle near (±1, ±0.017), so
  // the points lie in close pairs.
  const ZynDbEllipse sliver({0, 0, 0}, kUp, {2, 0, 0}, 0.01);
  const auto ray = endless<ZynDbRay>({0, 0, 0}, {1, 1, 0});
  const auto parallel = endless<ZynDbXline>({0, 0, 0}, {1, 0, 0});
  const std::tuple<const ZynDbCurve&, const ZynDbCurve&, int> cases[] = {
      {circle, tangent, 1}, {circle, touching, 1}, {circle, concentric, 0}, {acrossZero, endsOnIt, 1},
      {wedge, tangent, 1},  {sliver, circle, 4},   {ray, circle, 1},        {parallel, tangent, 0},
  };
  for (const double size : {0.01, 1.0, 1000.0}) {
    // Near 1e6 neighbouring doubles are about 1.2e-10 apart, so touching curves no longer touch
    // exactly after the move.
    const ZynGeMatrix3d matrix =
        ZynGeMatrix3d::translation({1e6, -1e6, 0}) * ZynGeMatrix3d::rotation(0.7) * ZynGeMatrix3d::scaling(size);
    const auto moved = [&](const ZynDbCurve& curve) {
      // The copy belongs to the caller, hence the unique_ptr around it.
      ZynDbEntity* copy = nullptr;
      EXPECT_EQ(curve.getTransformedCopy(matrix, copy), kOk);
      return std::unique_ptr<ZynDbCurve>(ZynDbCurve::cast(copy));
    };
    for (const auto& [first, second, count] : cases) {
      EXPECT_EQ(crossings(*moved(first), *moved(second)).length(), count)
          << first.isA()->name() << " and " << second.isA()->name() << " of size " << size;
    }
  }
}

TEST_F(IntersectionEntityTest, CountsBothCrossingsOfABendTighterThanAFewTolerances) {
  // Through even chords, the spline runs out along x = 3t - 4t³ and back, with y = 4e-6 t: it passes x = 0.5 at
  // t = sin(π/18) and at 1 - sin(π/18), 2.6e-6 apart.
  const ZynDbSpline hairpin(Points{{0, 0, 0}, {1, 2e-6, 0}, {0, 4e-6, 0}});
  const ZynDbLine line({0.5, -1, 0}, {0.5, 1, 0});
  const auto construction = endless<ZynDbXline>({0.5, 0, 0}, {0, 1, 0});
  const double low = 4e-6 * std::sin(pi / 18);
  for (const ZynDbCurve* across : std::initializer_list<const ZynDbCurve*>{&line, &construction}) {
    for (const Points& met : {crossings(hairpin, *across), crossings(*across, hairpin)}) {
      ASSERT_EQ(met.length(), 2) << across->isA()->name();
      // The order of the points is not part of the test, so they are told apart by height. The
      // lower one lies at about 6.9e-7 and the other at 3.3e-6.
      const bool lowFirst = met[0].y < met[1].y;
      EXPECT_TRUE(isNear(met[lowFirst ? 0 : 1], {0.5, low, 0}, 1e-9));
      EXPECT_TRUE(isNear(met[lowFirst ? 1 : 0], {0.5, 4e-6 - low, 0}, 1e-9));
    }
  }
}

TEST_F(IntersectionEntityTest, AShortLineFarOutNeverMeetsAParallelConstructionLine) {
  const ZynGePoint3d start(1e6, -1e6, 0);
  for (const double angle : {0.3, 0.7, 1.1, 2.0, 2.9}) {
    const ZynGeVector3d along(std::cos(angle), std::sin(angle), 0);
    const ZynDbLine line(start, start + along * 0.01);
    // The parallel runs 0.001 beside the line. Rounding at 1e6 can tilt a line of length 0.01 by
    // about 1e-8, and two lines tilted that much would meet some 1e5 units away, which must not
    // count as a crossing.
    const auto parallel = endless<ZynDbXline>(start + kUp.cross(along) * 0.001, along);
    EXPECT_TRUE(crossings(line, parallel, kIntersectExtendThis).isEmpty()) << angle;
    EXPECT_TRUE(crossings(parallel, line, kIntersectExtendOther).isEmpty()) << angle;
  }
}

TEST_F(IntersectionEntityTest, CurvesMeetOnlyAtOneHeight) {
  const ZynDbLine ramp({-2, 0, 0}, {2, 0, 4});
  // Seen from above, the ramp crosses the circle at x = -1 and x = 1. Its height is x + 2, so only
  // the second point lies at the circle's height of 3.
  const Points points = crossings(ramp, ZynDbCircle({0, 0, 3}, kUp, 1));
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(isNear(points[0], {1, 0, 3}));
}

TEST_F(IntersectionEntityTest, AddsOnlyWhatTheArrayLacks) {
  const ZynDbCircle circle({0, 0, 0}, kUp, 1);
  const ZynDbLine line({-2, 0, 0}, {2, 0, 0});
  Points points{{9, 9, 9}, {1, 0, 0}};
  EXPECT_EQ(line.intersectWith(nullptr, kIntersectAsIs, points), Plenk::kNotAvailable);
  // The mode value 4 is accepted with kOk but adds no point.
  EXPECT_EQ(line.intersectWith(&circle, static_cast<Intersect>(4), points), kOk);
  EXPECT_EQ(points.length(), 2);
  // The line meets the circle at (1, 0) and (-1, 0). The array already holds the first, so it
  // grows by one.
  line.intersectWith(&circle, kIntersectAsIs, points);
  ASSERT_EQ(points.length(), 3);
  EXPECT_TRUE(isNear(points[2], {-1, 0, 0}));
}

TEST_F(IntersectionEntityTest, AddsOnlyWhatTheArrayLacksAlsoAmongManyPoints) {
  ZynDbPolyline zigzag;
  for (unsigned i = 0; i <= 40; ++i) ASSERT_EQ(zigzag.addVertexAt(i, {1.0 * i, 1.0 * (i % 2)}), kOk);
  const ZynDbLine line({-1, 0.5, 0}, {41, 0.5, 0});
  // The first point is one of the 40 crossings and the second is none of them, so the call adds 39
  // and makes 41. The repeated call adds nothing.
  Points points{{20.5, 0.5, 0}, {9, 9, 9}};
  line.intersectWith(&zigzag, kIntersectAsIs, points);
  ASSERT_EQ(points.length(), 41);
  line.intersectWith(&zigzag, kIntersectAsIs, points);
  ASSERT_EQ(points.length(), 41);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(std::count_if(points.begin(), points.end(),
                            [&](const ZynGePoint3d& p) {
                              return isNear(p, {i + 0.5, 0.5, 0});
                            }),
              1)
        << i;
  }
}

}  // namespace
