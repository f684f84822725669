#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <platform/geometry/point3d.h>

#include "src/sheet/sheet_box.h"

/// Points on a sheet, each with a number of its own, sorted into squares so that those near a place are found without
/// a look at all of them. Only x and y count. Unlike `PlaneGrid`, which tells whether anything lies within a fixed
/// distance, it finds the nearest point however far, and its points can leave it.
///
/// The squares have the side that they are given, best the size of a cell in which the points lie, and only those that
/// hold a point are kept. So a point far from all others costs no more than any other, and a question never looks at
/// more squares than there are points.
class PointGrid {
 public:
  struct Point {
    std::size_t id = 0;
    ZynGePoint3d at;
  };

  /// A side that is not a positive finite number is taken as 1.
  PointGrid(const std::vector<Point>& points, double side);

  void add(const Point& point);
  /// The point as it was added.
  void remove(const Point& point);

  /// The ids of the points in the squares that the box covers, and of every point that is not finite, unsorted.
  std::vector<std::size_t> near(const SheetBox& box) const;
  /// Of the points nearest to `to`, the one with the smallest id; none when there are no points. A point that is not
  /// finite, here or given, is taken as a walk through all of them in the order of their ids would take it.
  std::optional<std::size_t> nearest(const ZynGePoint3d& to) const;

 private:
  struct Square {
    std::int64_t column;
    std::int64_t row;
    bool operator==(const Square&) const = default;
  };
  struct SquareHash {
    std::size_t operator()(const Square& square) const;
  };
  using Points = std::vector<Point>;

  std::int64_t indexAt(double coordinate) const;
  Square squareAt(const ZynGePoint3d& point) const;
  Points* pointsAt(const ZynGePoint3d& point);
  std::optional<std::size_t> nearestOfAll(const ZynGePoint3d& to) const;

  double side_ = 1;
  std::unordered_map<Square, Points, SquareHash> squares_;
  Points strays_;
};
