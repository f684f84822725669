#pragma once

#include <zyndb/curve.h>

/// A whole circle. It runs counter-clockwise from its seam at angle 0, lies parallel to the drawing plane at the height
/// of its centre, and refuses an uneven scale.
///
/// Splitting gives a `ZynDbArc` from each point to the next, and from the last to the first. The seam cuts only when it
/// is one of the points, and a single point gives a copy of the circle.
class ZYN_API ZynDbCircle : public ZynDbCurveOf<ZynDbCircle> {
 public:
  ZYN_DECLARE_CLASS(ZynDbCircle)

  explicit ZynDbCircle(IKwZynObject* implementation = nullptr);
  /// The normal neither tilts nor reverses the circle.
  ZynDbCircle(const ZynGePoint3d& center, const ZynGeVector3d& normal, double radius);

  ZynGePoint3d center() const;
  Plenk::ErrorStatus setCenter(const ZynGePoint3d& center);
  double radius() const;
  Plenk::ErrorStatus setRadius(double radius);

  int isClosed() const override { return 1; }
  int isPeriodic() const override { return 1; }
  virtual int isPlanar() const { return 1; }

  Plenk::ErrorStatus getStartParam(double& param) const override;
  Plenk::ErrorStatus getStartPoint(ZynGePoint3d& point) const override { return ZynDbCurveOf::getEndPoint(point); }
  Plenk::ErrorStatus getEndPoint(ZynGePoint3d& point) const override { return ZynDbCurveOf::getStartPoint(point); }

  using ZynDbCurve::extend;
  /// `kNotApplicable`.
  Plenk::ErrorStatus extend(int atStart, const ZynGePoint3d& point) override;
};
