/*
 * Checks where pairs of curves meet, with expected points worked out by hand. Most tests hand a
 * table of cases to one helper, which moves each pair through several maps and tries both argument
 * orders. The tolerance is absolute and does not scale with the curves, so the sizes in a case
 * matter as much as its shape. Together the tests fix the rules: two crossings closer than the
 * tolerance are one point, a tangency is one point, and curves that run along each other give only
 * the ends where they touch.
 */
#include "host/geometry/intersection.h"

#include <cmath>
#include <vector>

#include "host/geometry/ellipse.h"
#include "host/geometry/polyline.h"
#include "host/geometry/ray.h"
#include "host/geometry/spline.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::geo {
namespace {

struct Case {
  const char* name;
  CurvePtr first;
  CurvePtr second;
  // In the case's own coordinates and in any order; empty means that the curves must not meet.
  std::vector<Vec2> expected;
  Extension extension = Extension::kNone;
};

CurvePtr line(Vec2 start, Vec2 end) { return shared(Segment(start, end)); }
CurvePtr circle(Vec2 center, double radius) { return shared(Arc::circle(center, radius)); }
CurvePtr arc(Vec2 center, double radius, double start, double sweep) {
  return shared(Arc(center, radius, start, sweep));
}
CurvePtr ellipse(Vec2 center, Vec2 axis, double minor) { return shared(Ellipse(center, axis, minor)); }
/// y = x² for x from -1 to 1.
CurvePtr parabola() { return shared(Spline::joining({Bezier::hermite({-1, 1}, {2, -4}, {1, 1}, {2, 4})}).value()); }

/// Each case also runs swapped, reversed, turned, mirrored, scaled and far from the origin. Points a few tolerances
/// apart would become one when scaled down, so their cases are mirrored at their own size.
void expectAll(const std::vector<Case>& cases, double smallScale = 0.01) {
  const Affine far = Affine::translation({1e6, -1e6});
  // The maps apply from right to left, so a curve is scaled and turned about the origin before it
  // moves away. At scale 0.01 a gap must be over 1e-4 in the case to stay above the tolerance of
  // 1e-6.
  for (const Affine& map :
       {Affine{}, far * Affine::rotation(0.7), far * Affine::rotation(2) * Affine::scaling(smallScale, -smallScale),
        far * Affine::rotation(4) * Affine::scaling(500, 500)}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(testing::Message() << each.name << ", scale " << map.scale());
      std::vector<testing::Matcher<Vec2>> expected;
      // The points go through the same map as the curves, so a case needs no numbers of its own
      // for each map.
      for (const Vec2 point : each.expected) expected.push_back(At(map.point(point)));
      const CurvePtr first = each.first->transformed(map);
      const CurvePtr second = each.second->transformed(map);
      EXPECT_THAT(intersections(*first, *second, each.extension), testing::UnorderedElementsAreArray(expected));
      EXPECT_THAT(intersections(*second->reversed(), *first, each.extension),
                  testing::UnorderedElementsAreArray(expected));
    }
  }
}

TEST(GeoIntersection, FindsEveryCrossing) {
  const double root = std::sqrt(0.75);
  // On the diagonal x = y the first ellipse gives x² + 10000 x² = 1.
  const double thin = 1 / std::sqrt(10001.0);
  // A circle through the centre of an ellipse of ratio 0.01 and through its tip: the crossings lie a hair beside the
  // ends of the minor axis, which come within the tolerance of the circle.
  const double nearAxis = 1e-4 / (1 - 1e-4);
  // Some cases sit close to a limit. The line at 4e-4 cuts the parabola only that deep, which is
  // 4e-6 at the smallest scale and still two crossings. The line through the vertex stops at y =
  // 1.5 because the arc of bulge -2 comes back to x = 1 at y = 1.75, which would add a second
  // point.
  expectAll({
      {"lines", line({0, 0}, {2, 2}), line({0, 2}, {2, 0}), {{1, 1}}},
      {"arc across angle 0", line({0.5, -2}, {0.5, 2}), arc({}, 1, 4.8, 3), {{0.5, root}, {0.5, -root}}},
      {"circles", circle({}, 1), arc({1, 0}, 1, 0, kPi), {{0.5, root}}},
      {"construction line", circle({}, 1), shared(Ray({}, {0, 1}, Ray::Reach::kBothWays)), {{0, 1}, {0, -1}}},
      {"thin ellipses",
       ellipse({}, {1, 0}, 0.01),
       ellipse({}, {0, 1}, 0.01),
       {{thin, thin}, {thin, -thin}, {-thin, thin}, {-thin, -thin}}},
      {"circle through a thin ellipse's centre",
       ellipse({}, {1, 0}, 0.01),
       circle({0.5, 0}, 0.5),
       {{1, 0},
        {nearAxis, 0.01 * std::sqrt(1 - nearAxis * nearAxis)},
        {nearAxis, -0.01 * std::sqrt(1 - nearAxis * nearAxis)}}},
      {"spline and circle", parabola(), circle({}, std::sqrt(0.3125)), {{0.5, 0.25}, {-0.5, 0.25}}},
      {"just inside a tangency", parabola(), line({-1, 4e-4}, {1, 4e-4}), {{0.02, 4e-4}, {-0.02, 4e-4}}},
      {"through a vertex", shared(Polyline({{{0, 0}}, {{1, 1}, -2}, {{2, 1}}})), line({1, 0.5}, {1, 1.5}), {{1, 1}}},
  });
}

TEST(GeoIntersection, TellsApartTwoCrossingsOfATightBend) {
  // Through (0, 0), (1, h) and (0, 2h) with even chords: on the way out x = 3t - 4t³, so x = s at
  // t = sin(asin(s) / 3), and on the way back at 1 - t; y = 2ht throughout.
  const auto hairpin = [](double h) { return shared(Spline::through({{0, 0}, {1, h}, {0, 2 * h}}).value()); };
  const auto crossings = [](double h, double x) {
    // Solves 3t - 4t³ = x through sin 3a = 3 sin a - 4 sin³ a. For x = 0.5, a is 10 degrees and t
    // is about 0.174, so the crossings lie 2h (1 - 2t), or about 1.31 h, apart.
    const double t = std::sin(std::asin(x) / 3);
    return std::vector<Vec2>{{x, 2 * h * t}, {x, 2 * h * (1 - t)}};
  };
  // Its x stays within 1e-12 of 0.52 for the first 1e-5 either side of y = 0.
  const CurvePtr bend = shared(Spline::through({{0.5, -1}, {0.52, 0}, {0.5, 1}}).value());
  const CurvePtr across = line({0.5, -1}, {0.5, 1});
  expectAll(
      {
          {"line", hairpin(2e-6), across, crossings(2e-6, 0.5)},
          {"line 1.3 tolerances from the other crossing", hairpin(1e-6), across, crossings(1e-6, 0.5)},
          {"construction line", hairpin(2e-6), shared(Ray({0.5, 0}, {0, 1}, Ray::Reach::kBothWays)),
           crossings(2e-6, 0.5)},
          {"bend", hairpin(2e-6), bend, crossings(2e-6, 0.52)},
      },
      1);
  // At this height the crossings are about 0.65e-6 apart, less than the tolerance, so a single
  // point must come back in either argument order.
  const Vec2 within = crossings(5e-7, 0.5)[0];
  EXPECT_THAT(intersections(*hairpin(5e-7), *across), testing::ElementsAre(At(within)));
  EXPECT_THAT(intersections(*across, *hairpin(5e-7)), testing::ElementsAre(At(within)));
}

TEST(GeoIntersection, GivesOnePointForATangency) {
  // The circles touch where their centres are 1 + 0.5 or 1 - 0.5 apart. The osculating circle has
  // the tip's own radius, 1² / 2 = 0.5, so it hugs the ellipse much longer than a plain tangent
  // does. The inflection is that of y = x³, which stays within 1e-6 of the line for 0.01 either
  // side of 0 and crosses it there, yet counts once.
  expectAll({
      {"line and circle", line({-1, 1}, {2, 1}), circle({}, 1), {{0, 1}}},
      {"circles outside", circle({}, 1), circle({0.9, 1.2}, 0.5), {{0.6, 0.8}}},
      {"circles inside", circle({}, 1), circle({0.3, 0.4}, 0.5), {{0.6, 0.8}}},
      {"flank of a thin ellipse", ellipse({}, {1, 0}, 0.01), line({-1, 0.01}, {2, 0.01}), {{0, 0.01}}},
      {"tip of a thin ellipse", ellipse({}, {1, 0}, 0.01), line({1, -1}, {1, 2}), {{1, 0}}},
      {"ellipse in a circle", ellipse({}, {1, 0}, 0.5), circle({}, 1), {{1, 0}, {-1, 0}}},
      {"osculating circle", ellipse({}, {2, 0}, 1), circle({1.5, 0}, 0.5), {{2, 0}}},
      {"spline and line", parabola(), line({0, -0.25}, {1, 0.75}), {{0.5, 0.25}}},
      {"at a knot", shared(parabola()->as<Spline>()->withKnot(0.5).value()), circle({0, 0.25}, 0.25), {{0, 0}}},
      {"at an inflection",
       shared(Spline::joining({Bezier::hermite({-1, -1}, {2.5, 7.5}, {1.5, 3.375}, {2.5, 16.875})}).value()),
       line({-1, 0}, {1, 0}),
       {{0, 0}}},
      {"splines", parabola(), parabola()->transformed(Affine::scaling(0.7, -1)), {{0, 0}}},
  });
}

TEST(GeoIntersection, TouchesOnceUntilTheCurvesPartByMoreThanTheTolerance) {
  const Affine far = Affine::translation({1e6, -1e6}) * Affine::rotation(0.7);
  for (const double depth : {1e-3, 1e-5, 2e-6, 5e-7, 1e-7, 1e-8, -1e-8, -5e-7, -2e-6, -1e-4}) {
    // A line that cuts that deep into the top of the unit circle, or into the bottom of y = x², or misses it.
    const struct {
      CurvePtr curve;
      double height;
      double tangentHeight;
      // The half chord comes from 1 - (1 - depth)² on the circle and from x² = depth on the
      // parabola. A line that misses has a negative depth, so the root is taken of 0 instead.
      double halfChord;
    } cases[] = {{circle({}, 1), 1 - depth, 1, std::sqrt(std::max(depth * (2 - depth), 0.0))},
                 {parabola(), depth, 0, std::sqrt(std::max(depth, 0.0))}};
    for (const auto& [curve, height, tangentHeight, halfChord] : cases) {
      for (const Affine& map : {Affine{}, far}) {
        SCOPED_TRACE(testing::Message() << "depth " << depth << ", tangent at " << tangentHeight << ", far "
                                        << (map.point({}) != Vec2{}));
        const CurvePtr cut = line(map.point({-2, height}), map.point({2, height}));
        const Meetings points = intersections(*curve->transformed(map), *cut);
        // The depth decides, not the distance between the crossings. At 5e-7 the circle is really
        // cut at two points 2e-3 apart, but between them the curves part by less than the
        // tolerance, so this is one touch. At 2e-6 both crossings count.
        if (depth > kEqualPoint) {
          EXPECT_THAT(points, testing::UnorderedElementsAre(At(map.point({-halfChord, height})),
                                                            At(map.point({halfChord, height}))));
        } else if (depth >= -kEqualPoint) {
          ASSERT_EQ(points.size(), 1U);
          // Any point along the shallow chord is a fair answer, so the allowance is half the
          // chord. Where the line misses, that is 0 and only the tolerance remains.
          EXPECT_LE(distance(points[0], map.point({0, tangentHeight})), halfChord + kEqualPoint);
        } else {
          EXPECT_THAT(points, testing::IsEmpty());
        }
      }
    }
  }
}

TEST(GeoIntersection, CountsTouchingAtAnEnd) {
  // The halves of a circle share their whole circle but only their ends as points, so the ends
  // count. The line along a side overlaps that side, which gives nothing by itself; the two points
  // come from the arcs that touch the line at the side's ends.
  expectAll({
      {"tee", line({0, 0}, {2, 0}), line({1, 0}, {1.5, 1}), {{1, 0}}},
      {"lines in a row", line({0, 0}, {1, 0}), line({1, 0}, {2, 0}), {{1, 0}}},
      {"fillet", line({-1, 1}, {0, 1}), arc({}, 1, 0, kPi / 2), {{0, 1}}},
      {"halves of a circle", arc({}, 1, 0, kPi), arc({}, 1, kPi, kPi), {{1, 0}, {-1, 0}}},
      {"parts of a spline", parabola()->between(0, 0.75), parabola()->between(0.75, 1), {{0.5, 0.25}}},
      {"line ending along a spline", line({0, -0.25}, {0.5, 0.25}), parabola(), {{0.5, 0.25}}},
      {"along a side",
       shared(Polyline({{{0, 0}}, {{1, 0}, 1}, {{1, 1}}, {{0, 1}, 1}}, true)),
       line({-1, 0}, {2, 0}),
       {{0, 0}, {1, 0}}},
  });
}

TEST(GeoIntersection, GivesNothingForParallelOrCoincidentCurves) {
  // Curves that coincide share endlessly many points, and none is reported. The parallel lines
  // stay apart even when extended. The near miss of 2e-4 shrinks to 2e-6 at the smallest scale,
  // still twice the tolerance.
  expectAll({
      {"parallel", line({0, 0}, {1, 0.3}), line({0.1, 1}, {2.1, 1.6}), {}, Extension::kBoth},
      {"overlapping lines", line({0, 0}, {2, 0}), line({1, 0}, {3, 0}), {}},
      {"concentric", circle({}, 1), circle({}, 0.999), {}},
      {"one circle", circle({}, 1), arc({}, 1, 1, 2), {}},
      {"near miss", circle({}, 1), line({-1, 1.0002}, {1, 1.0002}), {}},
      {"one ellipse", ellipse({}, {1, 0}, 0.3), ellipse({}, {1, 0}, 0.3)->between(0.1, 0.6), {}},
      {"one spline", parabola(), parabola()->between(0.2, 0.9), {}},
  });
}

/// Between heights 0 and 1, with a vertex at every whole x from 0 to `segments`.
CurvePtr zigzag(int segments) {
  std::vector<Polyline::Vertex> vertices;
  for (int i = 0; i <= segments; ++i) vertices.push_back({{1.0 * i, 1.0 * (i % 2)}});
  return shared(Polyline(vertices));
}

TEST(GeoIntersection, CountsEachOfManyMeetingsOnce) {
  constexpr int kSegments = 40;
  std::vector<Vec2> crossings;
  std::vector<Vec2> lowVertices;
  for (int i = 0; i < kSegments; ++i) crossings.push_back({i + 0.5, 0.5});
  for (int i = 0; i <= kSegments; i += 2) lowVertices.push_back({1.0 * i, 0});
  expectAll({
      {"crossing every segment", zigzag(kSegments), line({-1, 0.5}, {kSegments + 1, 0.5}), crossings},
      // Where two segments meet on the line, both touch it there.
      {"through the vertices", zigzag(kSegments), line({-1, 0}, {kSegments + 1, 0}), lowVertices},
  });
}

TEST(GeoIntersection, ExtendsBothCurvesOnlyWhenAsked) {
  const CurvePtr hook = shared(Polyline({{{0, 1}}, {{0, 2}}, {{3, 2}}, {{3, 1}}}));
  const CurvePtr quarter = shared(Ellipse({}, {2, 0}, 1, {0.2, 1}));
  // Extension carries straight ends on and completes arcs: the arc from 1 to 2 radians grows into
  // the circle that the line y = 0 cuts twice, and the ellipse's arc reaches its lowest point.
  // Both legs of the hook point down, so each comes to y = 0.
  expectAll({
      {"short lines", line({0, 0}, {1, 0}), line({2, 1}, {2, 2}), {}},
      {"lines", line({0, 0}, {1, 0}), line({2, 1}, {2, 2}), {{2, 0}}, Extension::kBoth},
      {"arc", line({0, 0}, {0.5, 0}), arc({}, 1, 1, 1), {{1, 0}, {-1, 0}}, Extension::kBoth},
      {"tangent to an ellipse", line({1, -1}, {2, -1}), quarter, {{0, -1}}, Extension::kBoth},
      {"polyline", hook, line({1, 0}, {2, 0}), {{0, 0}, {3, 0}}, Extension::kBoth},
      {"extended copy", hook->extended(1.5), line({-1, 0}, {1, 0}), {{0, 0}}},
  });
  // Even when extended, a ray does not grow behind its base, or (-1, 0) would be found too.
  EXPECT_THAT(intersections(Ray({}, {1, 0}), *circle({}, 1), Extension::kBoth), testing::ElementsAre(At(1, 0)));
}

}  // namespace
}  // namespace zynhost::geo
