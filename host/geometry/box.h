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

  bool empty() const { return max.x < min.x || max.y < min.y; }
  Vec2 size() const { return max - min; }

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
