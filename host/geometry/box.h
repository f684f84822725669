#pragma once

#include <algorithm>
#include <limits>

#include "host/geometry/vec.h"

namespace zynhost::geo {

/// An upright rectangle. It starts empty, with its minimum above its maximum.
struct Box {
  static constexpr double kFar = std::numeric_limits<double>::infinity();

  Vec2 min{kFar, kFar};
  Vec2 max{-kFar, -kFar};

  static Box around(Vec2 point) { return {point, point}; }

  bool empty() const { return max.x < min.x || max.y < min.y; }
  Vec2 size() const { return max - min; }
  /// Whether the two have a point in common.
  bool meets(const Box& other) const {
    return std::max(min.x, other.min.x) <= std::min(max.x, other.max.x) &&
           std::max(min.y, other.min.y) <= std::min(max.y, other.max.y);
  }
  /// 0 for a point inside.
  double distanceTo(Vec2 point) const {
    return norm(
        Vec2{std::max({min.x - point.x, point.x - max.x, 0.0}), std::max({min.y - point.y, point.y - max.y, 0.0})});
  }
  Box grown(double margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }

  void add(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  void add(const Box& other) {
    if (other.empty()) return;
    add(other.min);
    add(other.max);
  }
};

}  // namespace zynhost::geo
