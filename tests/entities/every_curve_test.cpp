// What holds for the curves of every kind.

#include <limits>
#include <random>

#include "tests/entities/curve_samples.h"

namespace {

using namespace curve_samples;

using Curves = std::vector<std::unique_ptr<ZynDbCurve>>;

/// One of each kind, with every number taken from `next`. The last two are endless.
Curves oneOfEachKind(auto next) {
  // Braces have next() called from left to right, so x is drawn before y. Parentheses would leave
  // that order to the compiler.
  const auto point = [&] { return ZynGePoint3d{next(), next(), 0}; };
  const auto vector = [&] { return point() - ZynGePoint3d(); };
  // For numbers between -10 and 10 the bulge stays between -2 and 2, which gives arcs of less and
  // of more than a half circle, running either way.
  const auto corner = [&] { return Corner{next(), next(), next() / 5}; };
  Curves curves;
  curves.emplace_back(new ZynDbLine{point(), point()});
  // A radius can't be negative, but the random numbers can; the angles are taken as they come.
  curves.emplace_back(new ZynDbArc{point(), std::abs(next()), next(), next()});
  curves.emplace_back(new ZynDbCircle{point(), kUp, std::abs(next())});
  // Dividing by 10 brings the ratio of the axes between 0 and 1 for numbers up to 10. The next
  // ellipse takes two more numbers and is a part of one.
  curves.emplace_back(new ZynDbEllipse{point(), kUp, vector(), std::abs(next()) / 10});
  curves.emplace_back(new ZynDbEllipse{point(), kUp, vector(), std::abs(next()) / 10, next(), next()});
  curves.emplace_back(new ZynDbSpline(Points{point(), point(), point(), point(), point()}));
  for (const bool closed : {false, true}) {
    // The second corner has no bulge, so a straight segment stands among the arcs.
    curves.emplace_back(new ZynDbPolyline(polylineThrough({corner(), {next(), next()}, corner(), corner()}, closed)));
  }
  // The endless kinds stay at the end of the list, as SplitPiecesAddUpToItsLength cuts off the
  // last two by position.
  curves.emplace_back(new ZynDbRay(endless<ZynDbRay>(point(), vector())));
  curves.emplace_back(new ZynDbXline(endless<ZynDbXline>(point(), vector())));
  return curves;
}

// Supplies random curves that are the same in each run. The generator has a fixed seed and belongs
// to the fixture, which is built anew for each test, so one test does not shift the numbers of
// another.
class EveryCurveTest : public DrawingTest {
 protected:
  // The curves are made near the origin and then moved, so they keep sizes of about 10 while their
  // coordinates become large.
  Curves randomCurves(const ZynGeVector3d& place) {
    Curves curves = oneOfEachKind([&] { return between(-10, 10); });
    for (const auto& curve : curves) EXPECT_EQ(curve->transformBy(ZynGeMatrix3d::translation(place)), kOk);
    return curves;
  }
  double between(double least, double most) { return std::uniform_real_distribution(least, most)(random_); }

  // Tests alternate between these by round, so with five rounds three are near the origin and two
  // far from it and off the plane z = 0.
  static constexpr ZynGeVector3d kPlaces[] = {{0, 0, 0}, {1e6, -1e6, 7}};
  static constexpr int kRounds = 5;

 private:
  std::mt19937 random_{4};
};

TEST_F(EveryCurveTest, SplitPiecesAddUpToItsLength) {
  for (int round = 0; round < 2 * kRounds; ++round) {
    Curves curves = randomCurves(kPlaces[round % 2]);
    // Drops the ray and the xline, which have no length to compare.
    curves.resize(curves.size() - 2);
    for (const auto& curve : curves) {
      const auto pieces = split(*curve, Params{between(0, 1), between(0, 1), between(0, 1)});
      // Three cuts make four pieces of a curve with a start. On a circle the piece that runs over
      // the start stays whole, which leaves three. The full ellipse and the closed polyline are
      // still divided at their start.
      EXPECT_EQ(pieces.size(), ZynDbCircle::cast(curve.get()) ? 3U : 4U) << curve->isA()->name();
      double length = 0;
      for (const auto& piece : pieces) length += lengthOf(*piece);
      EXPECT_NEAR(length, lengthOf(*curve), 1e-6) << curve->isA()->name();
    }
  }
}

TEST_F(EveryCurveTest, IntersectionsLieOnBothCurves) {
  int count = 0;
  for (int round = 0; round < kRounds; ++round) {
    // A second set, drawn apart from the first. Ten curves against ten make 100 pairs a round, and
    // 500 in all.
    const Curves others = randomCurves(kPlaces[round % 2]);
    for (const auto& first : randomCurves(kPlaces[round % 2])) {
      for (const auto& second : others) {
        for (const ZynGePoint3d& point : crossings(*first, *second)) {
          double param = 0;
          EXPECT_TRUE(first->getParamAtPoint(point, param) == kOk && second->getParamAtPoint(point, param) == kOk)
              << first->isA()->name() << " and " << second->isA()->name() << " at " << point;
          ++count;
        }
      }
    }
  }
  // Without this the test would pass if no crossings were found at all.
  EXPECT_GT(count, 100);
}

TEST_F(EveryCurveTest, FindsItsOwnPointsAlsoWhereDoublesLieFurtherApartThanTheTolerance) {
  // Doubles lie about 2e-6 apart at 1e10 and 2e-4 at 1e12; nearer than 1e8 the tolerance is 1e-6.
  const struct {
    ZynGeVector3d place;
    double refusedAbove;
  } cases[] = {{{0, 0, 0}, 2e-6}, {{1e6, -1e6, 7}, 2e-6}, {{1e10, -1e10, 7}, 1e-4}, {{-1e12, 1e12, 0}, 1e-2}};
  // At each place a point of the curve has to be found, and one lifted by refusedAbove has to be
  // refused. The tolerance must thus grow with the coordinates, but not without bound.
  for (const auto& [place, refusedAbove] : cases) {
    for (const auto& curve : randomCurves(place)) {
      for (int i = 0; i <= 100; ++i) {
        const ZynGePoint3d point = pointAt(*curve, i / 100.0);
        double param = 0;
        EXPECT_EQ(curve->getParamAtPoint(point, param), kOk) << curve->isA()->name() << " at " << point;
        // The lift goes along z, where the coordinates stay small even at 1e12. Added to x or y
        // there, 2e-6 would be lost in rounding.
        EXPECT_EQ(curve->getParamAtPoint(point + kUp * refusedAbove, param), Plenk::kInvalidInput)
            << curve->isA()->name() << " at " << point;
      }
    }
  }
}

TEST_F(EveryCurveTest, SurvivesAFile) {
  std::vector<std::tuple<ZynDbObjectId, const ZynClass*, Points>> saved;
  for (auto& curve : randomCurves({0, 0, 7})) {
    // The class and the samples are taken first, since release() below leaves the pointer empty.
    const ZynClass* kind = curve->isA();
    const Points samples{pointAt(*curve, 0), pointAt(*curve, 0.3), pointAt(*curve, 1)};
    saved.emplace_back(append(curve.release()), kind, samples);
  }
  saveAndReadBack();
  for (const auto& [id, kind, samples] : saved) {
    const auto& curve = open<ZynDbCurve>(sameHandle(id));
    EXPECT_EQ(curve.isA(), kind);
    EXPECT_EQ(std::tuple(pointAt(curve, 0), pointAt(curve, 0.3), pointAt(curve, 1)),
              std::tuple(samples[0], samples[1], samples[2]));
  }
}

// Covers data that points sampled along a curve would not reveal: widths, weights, the side an arc
// faces, fit points, and a spline with no points.
TEST_F(EveryCurveTest, KeepsWhatItsShapeDoesNotShowThroughAFile) {
  auto* wide = new ZynDbPolyline;
  wide->addVertexAt(0, {1, 2}, 3, 4, 5);
  // Leaves the widths 4 and 5 of the vertex alone. Both they and the constant width have to be
  // read back.
  wide->setConstantWidth(6);
  auto* weighted = new ZynDbSpline(Points{{0, 0, 0}, {1, 1, 0}});
  weighted->setWeightAt(1, 8);
  const ZynDbObjectId ids[] = {append(wide), append(weighted), append(new ZynDbArc({}, {0, 0, -1}, 1, 0, 1)),
                               append(new ZynDbSpline(Points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}})),
                               append(new ZynDbSpline)};
  saveAndReadBack();

  double widths[3] = {};
  open<ZynDbPolyline>(sameHandle(ids[0])).getWidthsAt(0, widths[0], widths[1]);
  open<ZynDbPolyline>(sameHandle(ids[0])).getConstantWidth(widths[2]);
  EXPECT_EQ(std::tuple(widths[0], widths[1], widths[2]), std::tuple(4, 5, 6));
  EXPECT_EQ(open<ZynDbSpline>(sameHandle(ids[1])).weightAt(1), 8);
  EXPECT_EQ(open<ZynDbArc>(sameHandle(ids[2])).normal(), -kUp);
  Points fitPoints;
  ZynArray<int> unused;
  // The grips of a spline made through points are its fit points, so three of them show that these
  // were saved and not merely the control points.
  open(sameHandle(ids[3])).getGripPoints(fitPoints, unused, unused);
  EXPECT_EQ(fitPoints.length(), 3);
  EXPECT_EQ(open<ZynDbSpline>(sameHandle(ids[4])).numControlPoints(), 0);
}

TEST_F(EveryCurveTest, DegenerateOnesAnswerAndAreSaved) {
  const ZynDbCircle sound({0, 0, 0}, kUp, 1);
  // Zero collapses the shapes, one makes the points of each coincide, 1e300 overflows when
  // squared, and the last two are not finite.
  for (const double number : {0.0, 1.0, 1e300, std::nan(""), std::numeric_limits<double>::infinity()}) {
    for (auto& curve : oneOfEachKind([number] { return number; })) {
      ZynArray<void*> made;
      ZynGePoint3d point;
      // The statuses from here on are not compared, as these calls may fail; what counts is that
      // they return. The first three gather new curves in one array, which own() then takes over.
      curve->getOffsetCurves(1, made);
      curve->getSplitCurves(Points{{number, 0, 0}, {1, 0, 0}}, made);
      curve->explode(made);
      own(made);
      curve->getPointAtDist(number, point);
      curve->extend(0, {number, 1, 0});
      curve->transformBy(ZynGeMatrix3d::scaling(1e10));
      crossings(*curve, sound, ZynDb::kIntersectExtendThis);
      // Comes last, as the drawing owns the curve from here on.
      append(curve.release());
    }
  }
  const std::string before = picture();
  saveAndReadBack();
  // Fifty such curves, ten for each number, have to draw the same after being read back.
  EXPECT_EQ(picture(), before);
}

}  // namespace
