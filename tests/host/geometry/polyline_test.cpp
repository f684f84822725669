/*
 * Checks polylines whose segments are lines or arcs, the arcs given by a bulge, the tangent of a
 * quarter of their sweep. Splitting, reversing and extending must carry bulges and widths along.
 * Offsets are compared by their vertices in order, under maps that also mirror and scale. An
 * offset with nothing left is null.
 */
#include "host/geometry/polyline.h"

#include <cmath>
#include <vector>

#include "tests/support/plane_matchers.h"

namespace zynhost::geo {
namespace {

Polyline through(const std::vector<Vec2>& points, bool closed) {
  std::vector<Polyline::Vertex> vertices;
  for (const Vec2 point : points) vertices.push_back({point});
  return Polyline(vertices, closed);
}

TEST(GeoPolyline, FollowsNegativeBulgesAndBulgesAboveOne) {
  const Polyline polyline({{{1, 0}, std::tan(3 * kPi / 8)}, {{0, -1}, -1}, {{0, -3}}});
  EXPECT_NEAR(polyline.length(), 2.5 * kPi, 1e-12);
  // The parameter follows the length. The first arc sweeps 3π/2 and the second π, so 0.4 of 2.5π
  // is half a turn along the first, and 0.8 is a quarter turn into the second.
  EXPECT_THAT(polyline.point(0.4), At(-1, 0));
  EXPECT_THAT(polyline.point(0.8), At(1, -2));
}

TEST(GeoPolyline, CarriesItsWidthsThroughSplitAndReversal) {
  // The cut runs from 1 to 4 along a length of 8. The width there has grown from 1 to 2, and
  // reversal swaps it with the 5 at the other end. The cut falls on a vertex, which must not leave
  // an empty segment behind.
  const CurvePtr part = Polyline({{{0, 0}, 0, 1, 5}, {{4, 0}, 0, 7, 7}, {{4, 4}}}).between(0.125, 0.5)->reversed();
  const std::vector<Polyline::Vertex>& vertices = part->as<Polyline>()->vertices();
  ASSERT_EQ(vertices.size(), 2);
  EXPECT_DOUBLE_EQ(vertices[0].startWidth, 5);
  EXPECT_DOUBLE_EQ(vertices[0].endWidth, 2);
}

TEST(GeoPolyline, ExtendsAnArcRoundItsCircle) {
  const Polyline hook({{{1, -5}}, {{1, 0}, 1}, {{-1, 0}}});
  EXPECT_THAT(hook.extended(kPi / 2)->end(), At(0, -1));
  // The straight start gains all of 100, while the arc stops at a full circle: 5 + 100 + 2π.
  EXPECT_NEAR(hook.extended(100)->length(), 105 + kTwoPi, kEqualPoint);
}

TEST(GeoPolyline, JoinsTheOffsetsOfItsSegmentsAndDropsThoseThatVanish) {
  struct Case {
    const char* name;
    Polyline source;
    double distance;
    std::vector<Vec2> expected;
  };
  const Polyline box = through({{0, 0}, {10, 0}, {10, 4}, {0, 4}}, true);
  const Polyline slot({{{0, 0}}, {{8, 0}, 1}, {{8, 4}}, {{0, 4}, 1}}, true);
  const std::vector<Vec2> rooms{{0, 0}, {10, 0}, {10, 9}, {12, 9}, {12, 0}, {18, 0}, {18, 10}, {0, 10}};
  std::vector<Vec2> piledUp = rooms;
  // The copies make segments of no length, and their number must not make the smaller room win:
  // the offset closes the door, and the room of 8 by 8 is kept over that of 4 by 8.
  piledUp.insert(piledUp.begin() + 4, 10'000, {12, 0});
  const std::vector<Case> cases{
      {"outwards", box, -1, {{-1, -1}, {11, -1}, {11, 5}, {-1, 5}}},
      {"inwards", box, 1, {{1, 1}, {9, 1}, {9, 3}, {1, 3}}},
      {"to a line", box, 2, {}},
      {"inside out", through({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true), 3, {}},
      {"slot", slot, 1, {{0, 1}, {8, 1}, {8, 3}, {0, 3}}},
      {"slot too far", slot, 3, {}},
      {"chamfer", through({{0, 0}, {9, 0}, {10, 1}, {10, 10}}, false), 3, {{0, 3}, {7, 3}, {7, 10}}},
      {"fillet",
       Polyline({{{0, 0}}, {{9, 0}, std::tan(kPi / 8)}, {{10, 1}}, {{10, 10}}}),
       3,
       {{0, 3}, {7, 3}, {7, 10}}},
      {"notch", through({{0, 0}, {4, 0}, {4, -3}, {5, -3}, {5, 0}, {9, 0}}, false), 1, {{0, 1}, {4.5, 1}, {9, 1}}},
      {"short leg", through({{0, 1}, {0, 0}, {9, 0}}, false), 2, {{std::sqrt(3), 2}, {9, 2}}},
      {"line into arc", Polyline({{{-9, 0}}, {{-4, 0}, -1}, {{4, 0}}}), 1, {{-9, 1}, {-std::sqrt(24), 1}, {5, 0}}},
      {"two rooms and a narrow door", through(rooms, true), 1, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}},
      {"a pile of vertices in the other room", through(piledUp, true), 1, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}},
      {"turning back", through({{0, 0}, {5, 0}, {5, 0}, {2, 0}}, false), 1, {{0, 1}, {5, 1}, {5, -1}, {2, -1}}},
  };
  for (const Affine& map :
       {Affine{}, Affine::translation({1e6, 1e6}) * Affine::rotation(1) * Affine::scaling(0.01, -0.01),
        Affine::rotation(2) * Affine::scaling(100, 100)}) {
    for (const Case& each : cases) {
      // Mirroring swaps left and right, so the distance changes its sign with it.
      const CurvePtr offset =
          each.source.transformed(map)->offset(each.distance * (map.mirrors() ? -1 : 1) * map.scale());
      std::vector<testing::Matcher<Vec2>> expected;
      for (const Vec2 point : each.expected) expected.push_back(At(map.point(point)));
      EXPECT_THAT(offset ? offset->grips() : std::vector<Vec2>{}, testing::ElementsAreArray(expected))
          << each.name << ", scale " << map.scale();
    }
  }
  // The vertices alone would not show whether the ends are still arcs: two sides of 8 and two half
  // circles of radius 1.
  EXPECT_NEAR(slot.offset(1)->length(), 16 + kTwoPi, kEqualPoint);
}

TEST(GeoPolyline, KeepsItsOffsetClearOfTheTipsOfAnArcThatCollapses) {
  const Polyline bitten({{{0, 0}}, {{4, 0}, -1}, {{6, 0}}, {{10, 0}}, {{10, 9}}, {{0, 9}}}, true);
  // The bite's arc has radius 1 and vanishes at 2, but its tips at (4, 0) and (6, 0) still keep
  // the offset 2 away, and 1² + √3² = 2².
  EXPECT_THAT(bitten.offset(-2)->closest({5, 0}).point, At(5, -std::sqrt(3)));
}

}  // namespace
}  // namespace zynhost::geo
