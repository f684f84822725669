#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <platform/geometry/point3d.h>

#include "src/sheet/sheet_box.h"

/// Points on a sheet, each with a number of its own, sorted into squares so that those near a place are found without
/// a look at all of them. Only x and y count. Unlike `PlaneGrid`, which tells whether anything lies within a fixed
/// distance, it finds the nearest point however far, and its points can leave it.
class PointGrid {
 public:
  struct Point {
    std::size_t id = 0;
    ZynGePoint3d at;
  };

  /// The squares are laid over the points given here, about one to a square. A point that is added later beyond them
  /// is kept in the square at the edge nearest to it.
  explicit PointGrid(const std::vector<Point>& points);

  void add(const Point& point);
  /// The point as it was added.
  void remove(const Point& point);

  /// The ids of the points in the squares that the box covers, and of every point that is not finite, unsorted.
  std::vector<std::size_t> near(const SheetBox& box) const;
  /// Of the points nearest to `to`, the one with the smallest id; none when there are no points. A point that is not
  /// finite, here or given, is taken as a walk through all of them in the order of their ids would take it.
  std::optional<std::size_t> nearest(const ZynGePoint3d& to) const;

 private:
  std::vector<Point>* squareOf(const ZynGePoint3d& point);
  std::size_t column(double x) const;
  std::size_t row(double y) const;
  std::optional<std::size_t> nearestOfAll(const ZynGePoint3d& to) const;

  ZynGePoint3d corner_;
  double side_ = 1;
  std::size_t columns_ = 0;
  std::size_t rows_ = 0;
  std::vector<std::vector<Point>> squares_;
  std::vector<Point> strays_;
};
