#pragma once

#include <zyndb/curve.h>

// The two straight lines without end. They lie parallel to the drawing plane, at the height of their base point, and
// their extents are empty. Their four accessors check no open state, and a direction is kept as a unit vector.
//
// The parameter is the distance from the base point. As on every curve, only those from 0 to 1 are turned into points
// and distances; closest points, intersections and splitting at points reach along the whole line. Splitting at
// several points that fall on one place cuts there once.

/// Runs from its base point along its direction.
class ZYN_API ZynDbRay : public ZynDbCurve {
 public:
  ZYN_DECLARE_CLASS(ZynDbRay)

  explicit ZynDbRay(IKwZynObject* implementation = nullptr);

  ZynGePoint3d basePoint() const;
  void setBasePoint(const ZynGePoint3d& point);
  ZynGeVector3d unitDir() const;
  void setUnitDir(const ZynGeVector3d& direction);

  using ZynDbCurve::getSplitCurves;
  /// Appends a `ZynDbLine` up to each point and a ray from the last. `kNotAvailable` without points.
  Plenk::ErrorStatus getSplitCurves(const ZynArray<ZynGePoint3d>& points, ZynArray<void*>& curves) const override;
};

/// A construction line, which runs both ways from its base point.
class ZYN_API ZynDbXline : public ZynDbCurve {
 public:
  ZYN_DECLARE_CLASS(ZynDbXline)

  explicit ZynDbXline(IKwZynObject* implementation = nullptr);

  ZynGePoint3d basePoint() const;
  void setBasePoint(const ZynGePoint3d& point);
  ZynGeVector3d unitDir() const;
  void setUnitDir(const ZynGeVector3d& direction);

  using ZynDbCurve::getSplitCurves;
  /// Appends a `ZynDbRay` backwards from the first point, a `ZynDbLine` from each point to the next, and a ray onwards
  /// from the last. `kNotAvailable` without points.
  Plenk::ErrorStatus getSplitCurves(const ZynArray<ZynGePoint3d>& points, ZynArray<void*>& curves) const override;
};
