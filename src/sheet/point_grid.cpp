#include "src/sheet/point_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

bool isFinite(const ZynGePoint3d& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

/// The square in which a coordinate lies, kept to the grid; the first for one that is not a number.
std::size_t squareAt(double coordinate, double from, double side, std::size_t count) {
  const double at = std::floor((coordinate - from) / side);
  return at > 0 ? static_cast<std::size_t>(std::min(at, static_cast<double>(count - 1))) : 0;
}

}  // namespace

PointGrid::PointGrid(const std::vector<Point>& points) {
  SheetBox around;
  double count = 0;
  for (const Point& point : points) {
    if (!isFinite(point.at)) continue;
    around.add({point.at.x, point.at.y, point.at.x, point.at.y});
    ++count;
  }
  // No more squares in either direction than there are points, and about as many in all.
  side_ =
      std::max(std::sqrt(around.width() * around.height() / count), std::max(around.width(), around.height()) / count);
  if (side_ == 0) side_ = 1;
  if (count > 0 && std::isfinite(side_)) {
    corner_ = {around.left, around.bottom, 0};
    columns_ = static_cast<std::size_t>(around.width() / side_) + 1;
    rows_ = static_cast<std::size_t>(around.height() / side_) + 1;
    squares_.resize(columns_ * rows_);
  }
  for (const Point& point : points) add(point);
}

std::size_t PointGrid::column(double x) const { return squareAt(x, corner_.x, side_, columns_); }

std::size_t PointGrid::row(double y) const { return squareAt(y, corner_.y, side_, rows_); }

std::vector<PointGrid::Point>* PointGrid::squareOf(const ZynGePoint3d& point) {
  if (squares_.empty() || !isFinite(point)) return &strays_;
  return &squares_[row(point.y) * columns_ + column(point.x)];
}

void PointGrid::add(const Point& point) { squareOf(point.at)->push_back(point); }

void PointGrid::remove(const Point& point) {
  std::vector<Point>& square = *squareOf(point.at);
  std::erase_if(square, [&](const Point& each) { return each.id == point.id; });
}

std::vector<std::size_t> PointGrid::near(const SheetBox& box) const {
  std::vector<std::size_t> found;
  for (const Point& point : strays_) found.push_back(point.id);
  if (squares_.empty() || !(box.left <= box.right && box.bottom <= box.top)) return found;
  for (std::size_t y = row(box.bottom), top = row(box.top); y <= top; ++y) {
    for (std::size_t x = column(box.left), right = column(box.right); x <= right; ++x) {
      for (const Point& point : squares_[y * columns_ + x]) found.push_back(point.id);
    }
  }
  return found;
}

std::optional<std::size_t> PointGrid::nearestOfAll(const ZynGePoint3d& to) const {
  std::vector<Point> all = strays_;
  for (const std::vector<Point>& square : squares_) all.insert(all.end(), square.begin(), square.end());
  std::ranges::sort(all, {}, &Point::id);
  const auto nearest = std::ranges::min_element(all, {}, [&](const Point& point) { return point.at.distanceTo(to); });
  return nearest != all.end() ? std::optional(nearest->id) : std::nullopt;
}

std::optional<std::size_t> PointGrid::nearest(const ZynGePoint3d& to) const {
  if (squares_.empty() || !strays_.empty() || !isFinite(to)) return nearestOfAll(to);

  // Round the square of `to`, ring by ring, until no point further out can be as near as the nearest so far. A point
  // in the n-th ring lies at least n - 1 sides away, also when it or `to` has been kept to the grid, since keeping
  // both to it brings them no further apart. One ring more makes up for rounding.
  std::optional<Point> best;
  double bestDistance = 0;
  const auto look = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
    for (const Point& point : squares_[static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(x)]) {
      const double distance = point.at.distanceTo(to);
      if (!best || distance < bestDistance || (distance == bestDistance && point.id < best->id)) {
        best = point;
        bestDistance = distance;
      }
    }
  };
  const auto columns = static_cast<std::ptrdiff_t>(columns_);
  const auto rows = static_cast<std::ptrdiff_t>(rows_);
  const auto x0 = static_cast<std::ptrdiff_t>(column(to.x));
  const auto y0 = static_cast<std::ptrdiff_t>(row(to.y));
  for (std::ptrdiff_t ring = 0; x0 - ring >= 0 || y0 - ring >= 0 || x0 + ring < columns || y0 + ring < rows; ++ring) {
    if (best && static_cast<double>(ring - 2) * side_ > bestDistance) break;
    const std::ptrdiff_t left = std::max<std::ptrdiff_t>(x0 - ring, 0);
    const std::ptrdiff_t right = std::min(x0 + ring, columns - 1);
    for (std::ptrdiff_t x = left; x <= right; ++x) {
      if (y0 - ring >= 0) look(x, y0 - ring);
      if (ring > 0 && y0 + ring < rows) look(x, y0 + ring);
    }
    for (std::ptrdiff_t y = std::max<std::ptrdiff_t>(y0 - ring + 1, 0); y <= std::min(y0 + ring - 1, rows - 1); ++y) {
      if (x0 - ring >= 0) look(x0 - ring, y);
      if (ring > 0 && x0 + ring < columns) look(x0 + ring, y);
    }
  }
  return best ? std::optional(best->id) : std::nullopt;
}
