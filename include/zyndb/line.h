#pragma once

#include <zyndb/curve.h>

/// The straight segment between two points.
class ZYN_API ZynDbLine : public ZynDbCurveOf<ZynDbLine> {
 public:
  ZYN_DECLARE_CLASS(ZynDbLine)

  explicit ZynDbLine(IKwZynObject* implementation = nullptr);
  ZynDbLine(const ZynGePoint3d& start, const ZynGePoint3d& end);

  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  ZynGePoint3d endPoint() const;
  Plenk::ErrorStatus setEndPoint(const ZynGePoint3d& point);

  int isClosed() const override { return 0; }
  int isPeriodic() const override { return 0; }
  virtual int isPlanar() const { return 1; }

  Plenk::ErrorStatus getStartParam(double& param) const override;
  Plenk::ErrorStatus getStartPoint(ZynGePoint3d& point) const override;
  Plenk::ErrorStatus getEndPoint(ZynGePoint3d& point) const override;
  /// Writes 0 for a point off the line.
  Plenk::ErrorStatus getDistAtPoint(const ZynGePoint3d& point, double& distance) const override;

  /// Unlike the other curves, a line moves to its left for a positive distance.
  Plenk::ErrorStatus getOffsetCurves(double distance, ZynArray<void*>& curves) const override;

  using ZynDbCurve::extend;
  /// Lengthens or shortens the line. `kInvalidInput` for a point that would change its direction.
  Plenk::ErrorStatus extend(int atStart, const ZynGePoint3d& point) override;
};
