#include "src/sheet/point_grid.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Point = PointGrid::Point;

/// What a walk through all the points in the order of their ids finds. They are in that order.
std::optional<std::size_t> nearestOf(const std::vector<Point>& points, const ZynGePoint3d& to) {
  const auto nearest =
      std::ranges::min_element(points, {}, [&](const Point& point) { return point.at.distanceTo(to); });
  return nearest != points.end() ? std::optional(nearest->id) : std::nullopt;
}

std::vector<std::size_t> sorted(std::vector<std::size_t> ids) {
  std::ranges::sort(ids);
  return ids;
}

TEST(PointGrid, FindsTheNearestPointAsAWalkThroughAllWouldFindIt) {
  struct Case {
    const char* name;
    /// Whole numbers up to these, so that many points are equally near.
    int wide;
    int high;
    int count;
    /// How far beyond the points the questions go.
    int reach;
    double side;
    /// Where one more point stands, far from all others.
    double far;
  };
  const Case cases[] = {{"crowded", 20, 10, 300, 5, 1, 0},
                        {"crowded with one far away", 20, 10, 300, 5, 1, 1e7},
                        {"sparse in small squares", 1000, 1000, 40, 3000, 1, 0},
                        {"in a row in large squares", 200, 0, 50, 20, 30, 0},
                        {"all at one place", 0, 0, 20, 5, 0.5, 0},
                        {"one point", 3, 3, 1, 10, 1, 0},
                        {"of squares without a size", 20, 10, 100, 5, 0, -1e7}};
  std::mt19937 numbers(7);
  const auto upTo = [&](int most) { return static_cast<double>(numbers() % (most + 1U)); };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // The ids are given out of order, so that they, not the order of adding, decide between equally near points.
    std::vector<Point> points;
    for (int i = 0; i < one.count; ++i) {
      points.push_back({static_cast<std::size_t>(one.count - i) * 3, {upTo(one.wide), upTo(one.high), 0}});
    }
    if (one.far != 0) points.push_back({1, {one.far, one.far, 0}});
    PointGrid grid(points, one.side);
    // Some go where the squares do not reach, some come again under other ids, and some go.
    for (int i = 0; i < one.count / 4; ++i) {
      const Point beyond{static_cast<std::size_t>(1000 + i) * 3 + 2,
                         {-5 * upTo(one.wide), upTo(one.high) + 2 * one.high, 0}};
      const Point again{points[i].id + 1, points[i].at};
      for (const Point& added : {beyond, again}) {
        grid.add(added);
        points.push_back(added);
      }
      grid.remove(points[2 * i]);
      points.erase(points.begin() + 2 * i);
    }
    std::ranges::sort(points, {}, &Point::id);
    for (int question = 0; question < 200; ++question) {
      const ZynGePoint3d to(upTo(one.wide + 2 * one.reach) - one.reach, upTo(one.high + 2 * one.reach) - one.reach, 1);
      EXPECT_EQ(grid.nearest(to), nearestOf(points, to)) << to.x << ", " << to.y;
    }
  }
  EXPECT_EQ(PointGrid({}, 1).nearest({}), std::nullopt);
}

TEST(PointGrid, APointThatIsNotFiniteIsTakenAsTheWalkTakesIt) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kFar = std::numeric_limits<double>::infinity();
  const std::vector<Point> points = {{2, {kNan, 0, 0}}, {4, {1, 1, 0}}, {5, {0, 0, 0}}, {9, {kFar, 3, 0}}};
  const PointGrid grid(points, 1);

  for (const ZynGePoint3d& to : {ZynGePoint3d(1, 1, 0), ZynGePoint3d(kNan, 0, 0), ZynGePoint3d(-kFar, 0, 0)}) {
    EXPECT_EQ(grid.nearest(to), nearestOf(points, to)) << to.x;
  }
  EXPECT_THAT(grid.near({0.5, 0.5, 2, 2}), testing::IsSupersetOf({2U, 4U, 9U}));
}

TEST(PointGrid, ABoxHoldsTheIdsOfAllPointsThatLieInIt) {
  std::vector<Point> points;
  for (std::size_t i = 0; i < 100; ++i)
    points.push_back({i, {static_cast<double>(i % 10), static_cast<double>(i / 10), 0}});
  points.push_back({100, {25, -3, 0}});
  points.push_back({102, {1e7, 1e7, 0}});
  PointGrid grid(points, 1);
  grid.add({101, {-40, 0.5, 0}});
  points.push_back({101, {-40, 0.5, 0}});

  for (const SheetBox& box :
       {SheetBox{2.5, 3, 4, 5.5}, SheetBox{-50, -10, 30, 0.5}, SheetBox{9, 9, 9, 9}, SheetBox{}}) {
    std::vector<std::size_t> inside;
    for (const Point& point : points) {
      if (box.left <= point.at.x && point.at.x <= box.right && box.bottom <= point.at.y && point.at.y <= box.top) {
        inside.push_back(point.id);
      }
    }
    std::vector<std::size_t> near = grid.near(box);
    // The squares may hold more than the box.
    std::erase_if(near, [&](std::size_t id) { return std::ranges::find(inside, id) == inside.end(); });
    EXPECT_EQ(sorted(near), inside);
  }
  // However far a point lies, the squares are as large as they are asked to be: one holds one point here.
  EXPECT_EQ(sorted(grid.near({2.5, 3.5, 3.5, 4.5})), (std::vector<std::size_t>{32, 33, 42, 43}));
}

}  // namespace
