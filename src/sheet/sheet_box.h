#pragma once

#include <algorithm>

#include <platform/component/ref.h>
#include <platform/geometry/point3d.h>
#include <platform/interfaces/values.h>

/// An upright rectangle on a sheet. It starts empty, with its sides the wrong way round.
struct SheetBox {
  static constexpr double kFar = 1e30;

  /// Empty for a null object.
  static SheetBox of(const Ref<IKwGeExtents>& extents) {
    SheetBox box;
    double z = 0;
    if (extents) extents->getMinPoint(&box.left, &box.bottom, &z);
    if (extents) extents->getMaxPoint(&box.right, &box.top, &z);
    return box;
  }

  bool isEmpty() const { return left > right || bottom > top; }
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  ZynGePoint3d center() const { return {(left + right) / 2, (bottom + top) / 2, 0}; }
  /// A point on the border is outside.
  bool contains(const ZynGePoint3d& point) const {
    return left < point.x && point.x < right && bottom < point.y && point.y < top;
  }
  bool overlaps(const SheetBox& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }

  void add(const SheetBox& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
  }

  double left = kFar;
  double bottom = kFar;
  double right = -kFar;
  double top = -kFar;
};

/// Of things that have a `box`, the one whose centre is nearest to the point, and the first of equally near ones. Null
/// when there are none.
template <class Things>
auto nearestTo(const ZynGePoint3d& point, const Things& things) {
  const auto distance = [&](const auto& thing) { return thing.box.center().distanceTo(point); };
  const auto nearest = std::ranges::min_element(things, {}, distance);
  return nearest != things.end() ? &*nearest : nullptr;
}
