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

/// Each case also runs swapped, reversed, turned, mirrored, scaled and far from the origin.
void expectAll(const std::vector<Case>& cases) {
  const Affine far = Affine::translation({1e6, -1e6});
  for (const Affine& map :
       {Affine{}, far * Affine::rotation(0.7), far * Affine::rotation(2) * Affine::scaling(0.01, -0.01),
        far * Affine::rotation(4) * Affine::scaling(500, 500)}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(testing::Message() << each.name << ", scale " << map.scale());
      std::vector<testing::Matcher<Vec2>> expected;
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
  const double thin = 1 / std::sqrt(10001.0);
  // A circle through the centre of an ellipse of ratio 0.01 and through its tip: the crossings lie a hair beside the
  // ends of the minor axis, which come within the tolerance of the circle.
  const double nearAxis = 1e-4 / (1 - 1e-4);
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

TEST(GeoIntersection, GivesOnePointForATangency) {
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

TEST(GeoIntersection, CountsTouchingAtAnEnd) {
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

TEST(GeoIntersection, ExtendsBothCurvesOnlyWhenAsked) {
  const CurvePtr hook = shared(Polyline({{{0, 1}}, {{0, 2}}, {{3, 2}}, {{3, 1}}}));
  const CurvePtr quarter = shared(Ellipse({}, {2, 0}, 1, {0.2, 1}));
  expectAll({
      {"short lines", line({0, 0}, {1, 0}), line({2, 1}, {2, 2}), {}},
      {"lines", line({0, 0}, {1, 0}), line({2, 1}, {2, 2}), {{2, 0}}, Extension::kBoth},
      {"arc", line({0, 0}, {0.5, 0}), arc({}, 1, 1, 1), {{1, 0}, {-1, 0}}, Extension::kBoth},
      {"tangent to an ellipse", line({1, -1}, {2, -1}), quarter, {{0, -1}}, Extension::kBoth},
      {"polyline", hook, line({1, 0}, {2, 0}), {{0, 0}, {3, 0}}, Extension::kBoth},
      {"extended copy", hook->extended(1.5), line({-1, 0}, {1, 0}), {{0, 0}}},
  });
  EXPECT_THAT(intersections(Ray({}, {1, 0}), *circle({}, 1), Extension::kBoth), testing::ElementsAre(At(1, 0)));
}

}  // namespace
}  // namespace zynhost::geo
