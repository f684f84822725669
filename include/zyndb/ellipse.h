#pragma once

#include <numbers>

#include <zyndb/curve.h>

/// An ellipse, or an arc of one, parallel to the drawing plane. A normal that it is given is not used.
///
/// Its angles are not those seen from the centre: the point at angle a is `center() + majorAxis() * cos(a) +
/// minorAxis() * sin(a)`. It runs counter-clockwise from the start angle to the end angle, and is closed when they are
/// equal or a whole turn apart; so its ends trade places when it is mirrored.
class ZYN_API ZynDbEllipse : public ZynDbCurveOf<ZynDbEllipse> {
 public:
  ZYN_DECLARE_CLASS(ZynDbEllipse)

  explicit ZynDbEllipse(IKwZynObject* implementation = nullptr);
  /// The major axis runs from the centre to the curve. Any ratio is taken, here and in `set`.
  ZynDbEllipse(const ZynGePoint3d& center, const ZynGeVector3d& normal, const ZynGeVector3d& majorAxis,
               double radiusRatio, double startAngle = 0, double endAngle = 2 * std::numbers::pi);

  ZynGePoint3d center() const;
  Plenk::ErrorStatus setCenter(const ZynGePoint3d& center);
  ZynGeVector3d normal() const;
  ZynGeVector3d majorAxis() const;
  /// A quarter turn counter-clockwise from the major axis.
  ZynGeVector3d minorAxis() const;
  /// The minor radius over the major one.
  double radiusRatio() const;
  /// Keeps the major axis. `kNotAvailable` outside [0.001, 1].
  Plenk::ErrorStatus setRadiusRatio(double ratio);
  double startAngle() const;
  Plenk::ErrorStatus setStartAngle(double angle);
  double endAngle() const;
  Plenk::ErrorStatus setEndAngle(double angle);

  Plenk::ErrorStatus get(ZynGePoint3d& center, ZynGeVector3d& normal, ZynGeVector3d& majorAxis, double& radiusRatio,
                         double& startAngle, double& endAngle) const;
  Plenk::ErrorStatus set(const ZynGePoint3d& center, const ZynGeVector3d& normal, const ZynGeVector3d& majorAxis,
                         double radiusRatio, double startAngle = 0, double endAngle = 2 * std::numbers::pi);

  int isClosed() const override;
  /// 0.
  int isPeriodic() const override;
  /// 1.
  virtual int isPlanar() const;

  /// The parallel is a `ZynDbSpline`, which takes none of the ellipse's properties.
  Plenk::ErrorStatus getOffsetCurves(double distance, ZynArray<void*>& curves) const override;
};
