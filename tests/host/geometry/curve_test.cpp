// What holds for every curve, held against random ones of every kind.

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "host/geometry/ellipse.h"
#include "host/geometry/intersection.h"
#include "host/geometry/polyline.h"
#include "host/geometry/ray.h"
#include "host/geometry/spline.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::geo {
namespace {

using Kind = Curve::Kind;
// Two passes over six sizes: rounds 0 to 5 lie around the origin and 6 to 11 around a far centre,
// where doubles are coarser.
constexpr int kRounds = 12;

/// Curves of one size around one place; the rounds go through small and large, near and far.
class RandomCurves {
 public:
  // The round seeds the engine, so a failing round can be run again with the same draws. Sizes go
  // from 0.01 to 1000: round 8 gives 10 to the power 8 % 6 - 2 = 0, so size 1, at the far centre.
  explicit RandomCurves(int round)
      : engine_(round), size_(std::pow(10, round % 6 - 2)), center_(round / 6 % 2 ? Vec2{1e6, -1e6} : Vec2{}) {}

  double size() const { return size_; }
  // The engine yields 32-bit numbers, so dividing by 2 to the 32nd gives a fraction from 0 to just
  // under 1.
  double number(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }
  Vec2 point() { return center_ + Vec2{number(-1, 1), number(-1, 1)} * size_; }

  CurvePtr curve(Kind kind) {
    // Arguments in braces are evaluated left to right, which fixes the order of the draws.
    if (kind == Kind::kSegment) return shared(Segment{point(), point()});
    if (kind == Kind::kArc) return shared(Arc{point(), number(0.2, 1) * size_, angles()});
    if (kind == Kind::kEllipse) {
      // An angle up to 7 covers more than a whole turn. The second radius goes from a hundredth of
      // the size to all of it, so thin ellipses occur.
      return shared(Ellipse{point(), direction(number(0, 7)) * size_, std::pow(10, number(-2, 0)) * size_, angles()});
    }
    if (kind == Kind::kPolyline) {
      return shared(Polyline({{point(), number(-2, 2)}, {point()}, {point(), number(-1, 1)}, {point()}}, toss()));
    }
    const Spline spline = Spline::through({point(), point(), point(), point(), point()}).value();
    std::vector<ControlPoint> controls = spline.data().controls;
    // The weights are drawn even if the toss then keeps the plain spline, so both cases occur:
    // equal weights and uneven ones.
    for (ControlPoint& control : controls) control.weight = number(0.3, 3);
    return shared(toss() ? spline : spline.withControls(controls).value());
  }

 private:
  bool toss() { return number(0, 1) < 0.5; }
  // About half the ranges get a whole turn, and the rest a value of either sign.
  AngleRange angles() { return {number(0, kTwoPi), toss() ? kTwoPi : number(-6, 6)}; }

  std::mt19937 engine_;
  double size_;
  Vec2 center_;
};

class GeoCurve : public testing::TestWithParam<Kind> {
 protected:
  // The check also gets the generator, so its own draws follow on from those that made the curve.
  // The curve lives until the check returns, so a check must not keep the reference.
  template <class Check>
  void forRandomCurves(const Check& check) {
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(round);
      RandomCurves random(round);
      check(*random.curve(GetParam()), random);
    }
  }
};

// These kinds have two ends, which the checks on length, ends and splitting need. Rays come up in
// the degenerate test alone.
constexpr Kind kBoundedKinds[] = {Kind::kSegment, Kind::kArc, Kind::kEllipse, Kind::kSpline, Kind::kPolyline};
INSTANTIATE_TEST_SUITE_P(EveryKind, GeoCurve, testing::ValuesIn(kBoundedKinds));

TEST_P(GeoCurve, SplitsIntoPartsThatAddUp) {
  forRandomCurves([](const Curve& curve, RandomCurves& random) {
    // Keeps clear of both ends, so that both parts exist. A split right at an end gives a null
    // part, as the last two checks require.
    const double way = random.number(0.05, 0.95) * curve.length();
    const double t = curve.paramAtLength(way);
    const auto [before, after] = curve.split(t);
    EXPECT_NEAR(before->length(), way, kEqualPoint);
    EXPECT_NEAR(after->length(), curve.length() - way, kEqualPoint);
    EXPECT_THAT(before->end(), At(curve.point(t)));
    EXPECT_THAT(after->start(), At(curve.point(t)));
    EXPECT_TRUE(curve.contains(after->point(0.4)));
    EXPECT_EQ(curve.split(0).first, nullptr);
    EXPECT_EQ(curve.split(1).second, nullptr);
  });
}

TEST_P(GeoCurve, HasDerivativesThatAgreeWithItsPointsAndItsLength) {
  constexpr double kStep = 1e-5;
  forRandomCurves([&](const Curve& far, RandomCurves& random) {
    // Moves the curve to the origin before taking differences. Near 1e6 doubles lie about 1e-10
    // apart, and dividing by 2e-5 turns that into an error near 6e-6, more than the 1e-6 or so
    // allowed for a curve of size 0.01.
    const CurvePtr curve = far.transformed(Affine::translation(-far.start()));
    const double t = random.number(0, 1);
    const Vec2 first = (curve->point(t + kStep) - curve->point(t - kStep)) / (2 * kStep);
    const Vec2 second = (curve->derivative(t + kStep) - curve->derivative(t - kStep)) / (2 * kStep);
    EXPECT_LT(distance(curve->derivative(t), first), 1e-4 * curve->length());
    EXPECT_LT(distance(curve->secondDerivative(t), second), 1e-3 * (curve->length() + norm(second)));
    // Length over a tiny stretch, divided by that stretch, is the speed, which must equal the size
    // of the derivative.
    EXPECT_NEAR(curve->lengthBetween(t - kStep, t + kStep) / (2 * kStep), norm(first), 1e-4 * curve->length());
  });
}

TEST_P(GeoCurve, AgreesWithItsChordsOnClosestPointAndBounds) {
  forRandomCurves([](const Curve& curve, RandomCurves& random) {
    const double tolerance = 1e-4 * random.size();
    std::vector<Polyline::Vertex> vertices;
    for (const Vec2 point : curve.flattened(tolerance)) vertices.push_back({point});
    const Polyline chords(vertices);
    // Both x and y of a corner may be off by the tolerance, so the corners may lie up to 1.42
    // times it apart.
    EXPECT_LE(distance(chords.bounds().min, curve.bounds().min), 2 * tolerance);
    EXPECT_LE(distance(chords.bounds().max, curve.bounds().max), 2 * tolerance);
    for (int i = 0; i < 10; ++i) {
      const Vec2 target = random.point();
      // If no chord strays from the curve by more than the tolerance, the two distances can't
      // differ by more either. The extra hundredth leaves room for rounding.
      EXPECT_NEAR(curve.closest(target).distance, chords.closest(target).distance, 1.01 * tolerance);
      EXPECT_TRUE(curve.contains(curve.point(random.number(0, 1))));
    }
  });
}

TEST_P(GeoCurve, FollowsMirrorsUnevenMapsAndReversal) {
  forRandomCurves([](const Curve& curve, RandomCurves& random) {
    const double t = random.number(0, 1);
    // The mirror scales x and y by the same amount, so an arc stays an arc and each parameter
    // keeps its place. The uneven map may turn an arc into an ellipse, so there the kind and the
    // parameters in between are not compared.
    const Affine mirror = Affine::rotation(1) * Affine::scaling(-2, 2);
    const Affine uneven = Affine::rotation(2) * Affine::scaling(1.5, -0.5) * Affine::rotation(1);
    EXPECT_THAT(curve.reversed()->point(1 - t), At(curve.point(t)));
    EXPECT_EQ(curve.transformed(mirror)->kind(), curve.kind());
    EXPECT_THAT(curve.transformed(mirror)->point(t), At(mirror.point(curve.point(t))));
    EXPECT_TRUE(curve.transformed(uneven)->contains(uneven.point(curve.point(t))));
    EXPECT_THAT(curve.transformed(uneven)->end(), At(uneven.point(curve.end())));
  });
}

TEST_P(GeoCurve, MeetsEveryKindOnBothCurvesAndAtAPlantedCrossing) {
  forRandomCurves([](const Curve& curve, RandomCurves& random) {
    for (const Kind kind : kBoundedKinds) {
      const Vec2 planted = curve.point(random.number(0, 1));
      CurvePtr other = random.curve(kind);
      // Shifts the other curve so that a random point of it lands on the planted one. At least one
      // crossing is then known, whatever the two shapes.
      other = other->transformed(Affine::translation(planted - other->point(random.number(0, 1))));
      const Meetings points = intersections(curve, *other);
      // Two crossings between which the curves never part are one tangency, halfway between them.
      const auto standsForPlanted = [&](Vec2 point) {
        // The found point may be a merged one, some way off the planted point. It passes if the
        // curve between the two also lies on the other curve.
        return distance(point, planted) < 0.02 * random.size() &&
               other->contains(curve.closest(lerp(point, planted, 0.5)).point);
      };
      EXPECT_TRUE(std::any_of(points.begin(), points.end(), standsForPlanted)) << static_cast<int>(kind);
      for (const Vec2 point : points) EXPECT_TRUE(curve.contains(point) && other->contains(point));
    }
  });
}

TEST_P(GeoCurve, TouchesEveryKindAtOnePointOfAPlantedTangency) {
  forRandomCurves([](const Curve& curve, RandomCurves& random) {
    // Kinds without corners, so that the other curve has one direction at the touching point.
    for (const Kind kind : {Kind::kArc, Kind::kEllipse, Kind::kSpline}) {
      const double t = random.number(0.05, 0.95);
      const double u = random.number(0.05, 0.95);
      CurvePtr other = random.curve(kind);
      const Affine turn = Affine::rotation(turnBetween(other->derivative(u), curve.derivative(t)));
      // Read from right to left: bring the touching point to the origin, turn it to the curve's
      // direction there, then move it onto the curve.
      other = other->transformed(Affine::translation(curve.point(t)) * turn * Affine::translation(-other->point(u)));
      const Meetings points = intersections(curve, *other);
      // Rounding can turn a touch into two close crossings or none, but exactly one point must be
      // reported.
      EXPECT_THAT(points, testing::Contains(At(curve.point(t))).Times(1)) << static_cast<int>(kind);
    }
  });
}

TEST(GeoCurve, SurvivesDegenerateInput) {
  // Zero collapses shapes, 1e300 overflows as soon as it is squared, and infinity and NaN spread
  // through the arithmetic.
  for (const double bad : {0.0, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
    const CurvePtr spline = shared(Spline::through({{0, 0}, {1, 1}, {2, 0}}).value());
    const std::vector<CurvePtr> curves{shared(Segment({0, 0}, {bad, 0})),
                                       shared(Ray({0, 0}, {bad, bad})),
                                       shared(Arc({0, 0}, bad, 0, 1)),
                                       shared(Arc({0, 0}, 1, bad, bad)),
                                       shared(Ellipse({0, 0}, {1, 0}, bad)),
                                       shared(Ellipse({0, 0}, {bad, 0}, 1, {0, bad})),
                                       shared(Polyline({})),
                                       shared(Polyline({{{bad, 0}}}, true)),
                                       shared(Polyline({{{0, 0}, bad}, {{1, 0}}, {{bad, 0}, 1}, {{0, 0}}}, true)),
                                       shared(Spline::through({{1, 1}, {1, 1}}).value()),
                                       spline->transformed(Affine::scaling(bad, bad)),
                                       spline};
    for (const CurvePtr& curve : curves) {
      // The results of these calls are dropped: they just have to return. Split and offset may
      // give null, so nothing is called on their results, whereas extended, reversed and
      // transformed must give a curve even here.
      curve->secondDerivative(curve->paramAtLengthFrom(bad, bad));
      curve->derivative(curve->closest({bad, 1}).param);
      curve->split(bad);
      curve->offset(bad);
      curve->offset(0.1);
      curve->extended(bad)->reversed()->transformed(Affine::scaling(bad, 1))->bounds();
      curve->flattened(0.1);
      // Pairs each curve with itself too, where the two coincide everywhere. Meetings may be
      // missing, but those reported must be finite.
      for (const CurvePtr& other : {curve, curves.front(), spline}) {
        for (const Vec2 point : intersections(*curve, *other, Extension::kBoth)) EXPECT_TRUE(isFinite(point));
      }
    }
  }
}

}  // namespace
}  // namespace zynhost::geo
