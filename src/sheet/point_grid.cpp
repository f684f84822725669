#include "src/sheet/point_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

/// Beyond this many squares from the origin a square holds all that lies further out, so that its index stays exact.
constexpr double kFarthestIndex = 0x1p50;

bool isFinite(const ZynGePoint3d& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

std::size_t PointGrid::SquareHash::operator()(const Square& square) const {
  const std::size_t column = std::hash<std::int64_t>()(square.column);
  return column ^ (std::hash<std::int64_t>()(square.row) + 0x9e3779b97f4a7c15U + (column << 6) + (column >> 2));
}

PointGrid::PointGrid(const std::vector<Point>& points, double side) {
  if (side > 0 && std::isfinite(side)) side_ = side;
  for (const Point& point : points) add(point);
}

std::int64_t PointGrid::indexAt(double coordinate) const {
  return static_cast<std::int64_t>(std::clamp(std::floor(coordinate / side_), -kFarthestIndex, kFarthestIndex));
}

PointGrid::Square PointGrid::squareAt(const ZynGePoint3d& point) const { return {indexAt(point.x), indexAt(point.y)}; }

PointGrid::Points* PointGrid::pointsAt(const ZynGePoint3d& point) {
  return isFinite(point) ? &squares_[squareAt(point)] : &strays_;
}

void PointGrid::add(const Point& point) { pointsAt(point.at)->push_back(point); }

void PointGrid::remove(const Point& point) {
  const bool isStray = !isFinite(point.at);
  const auto square = isStray ? squares_.end() : squares_.find(squareAt(point.at));
  if (!isStray && square == squares_.end()) return;
  Points& points = isStray ? strays_ : square->second;
  std::erase_if(points, [&](const Point& each) { return each.id == point.id; });
  if (!isStray && points.empty()) squares_.erase(square);
}

std::vector<std::size_t> PointGrid::near(const SheetBox& box) const {
  std::vector<std::size_t> found;
  for (const Point& point : strays_) found.push_back(point.id);
  if (!(box.left <= box.right && box.bottom <= box.top)) return found;

  const Square low = squareAt({box.left, box.bottom, 0});
  const Square high = squareAt({box.right, box.top, 0});
  const auto take = [&](const Points& points) {
    for (const Point& point : points) found.push_back(point.id);
  };
  // A box much larger than the squares is looked at through the squares that hold points.
  const double covered =
      (static_cast<double>(high.column - low.column) + 1) * (static_cast<double>(high.row - low.row) + 1);
  if (covered > static_cast<double>(squares_.size())) {
    for (const auto& [square, points] : squares_) {
      if (low.column <= square.column && square.column <= high.column && low.row <= square.row &&
          square.row <= high.row) {
        take(points);
      }
    }
    return found;
  }
  for (std::int64_t row = low.row; row <= high.row; ++row) {
    for (std::int64_t column = low.column; column <= high.column; ++column) {
      const auto square = squares_.find({column, row});
      if (square != squares_.end()) take(square->second);
    }
  }
  return found;
}

std::optional<std::size_t> PointGrid::nearestOfAll(const ZynGePoint3d& to) const {
  Points all = strays_;
  for (const auto& [square, points] : squares_) all.insert(all.end(), points.begin(), points.end());
  std::ranges::sort(all, {}, &Point::id);
  const auto nearest = std::ranges::min_element(all, {}, [&](const Point& point) { return point.at.distanceTo(to); });
  return nearest != all.end() ? std::optional(nearest->id) : std::nullopt;
}

std::optional<std::size_t> PointGrid::nearest(const ZynGePoint3d& to) const {
  if (squares_.empty() || !strays_.empty() || !isFinite(to)) return nearestOfAll(to);

  // Round the square of `to`, ring by ring, until no point further out can be as near as the nearest so far. A point
  // in the n-th ring lies at least n - 1 sides away, also when it or `to` lies beyond the farthest index, since keeping
  // both to that brings them no further apart. One ring more makes up for rounding. Once the rings would have covered
  // more squares than hold points, those are looked at instead.
  std::optional<Point> best;
  double bestDistance = 0;
  const auto look = [&](const Points& points) {
    for (const Point& point : points) {
      const double distance = point.at.distanceTo(to);
      if (!best || distance < bestDistance || (distance == bestDistance && point.id < best->id)) {
        best = point;
        bestDistance = distance;
      }
    }
  };
  const auto lookAt = [&](std::int64_t column, std::int64_t row) {
    const auto square = squares_.find({column, row});
    if (square != squares_.end()) look(square->second);
  };
  const Square center = squareAt(to);
  for (std::int64_t ring = 0;; ++ring) {
    if (best && static_cast<double>(ring - 2) * side_ > bestDistance) break;
    const double side = 2 * static_cast<double>(ring) + 1;
    if (side * side > static_cast<double>(squares_.size())) {
      best.reset();
      for (const auto& [square, points] : squares_) look(points);
      break;
    }
    for (std::int64_t column = center.column - ring; column <= center.column + ring; ++column) {
      lookAt(column, center.row - ring);
      if (ring > 0) lookAt(column, center.row + ring);
    }
    for (std::int64_t row = center.row - ring + 1; row <= center.row + ring - 1; ++row) {
      lookAt(center.column - ring, row);
      lookAt(center.column + ring, row);
    }
  }
  return best ? std::optional(best->id) : std::nullopt;
}
