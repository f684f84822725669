#pragma once

#include <platform/geometry/point3d.h>
#include <platform/runtime/error_status.h>

/// A box whose edges run along the axes. Its corners are kept as they are given, and never sorted.
class ZYN_API ZynDbExtents {
 public:
  /// The empty box, from (1e20, 1e20, 1e20) to (-1e20, -1e20, -1e20), which the first point added replaces.
  ZynDbExtents() = default;
  ZynDbExtents(const ZynGePoint3d& min, const ZynGePoint3d& max) : min_(min), max_(max) {}

  ZynGePoint3d minPoint() const { return min_; }
  ZynGePoint3d maxPoint() const { return max_; }
  /// Also true where only the x and y of the corners are those of the empty box, as in the extents of an entity that
  /// has no shape.
  bool isEmpty() const;
  Plenk::ErrorStatus set(const ZynGePoint3d& min, const ZynGePoint3d& max);

  void addPoint(const ZynGePoint3d& point);
  /// Adding the empty box changes nothing.
  void addExt(const ZynDbExtents& other);
  /// Moves the box. Its size stays.
  void expandBy(const ZynGeVector3d& displacement);
  /// Transforms the two corners alone, so a turned box no longer holds all that it held. The empty box stays empty.
  void transformBy(const ZynGeMatrix3d& matrix);

 private:
  static constexpr double kFar = 1e20;

  ZynGePoint3d min_{kFar, kFar, kFar};
  ZynGePoint3d max_{-kFar, -kFar, -kFar};
};
