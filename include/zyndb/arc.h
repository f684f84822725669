#pragma once

#include <zyndb/curve.h>

/// A part of a circle. It runs counter-clockwise from its start angle to its end angle, and is a whole turn when the
/// two are equal; so its ends trade places when it is mirrored. Angles are in radians from the x axis.
///
/// It lies parallel to the drawing plane, at the height of its centre, and refuses an uneven scale.
class ZYN_API ZynDbArc : public ZynDbCurveOf<ZynDbArc> {
 public:
  ZYN_DECLARE_CLASS(ZynDbArc)

  explicit ZynDbArc(IKwZynObject* implementation = nullptr);
  ZynDbArc(const ZynGePoint3d& center, double radius, double startAngle, double endAngle);
  /// The normal is only kept: it neither tilts nor reverses the arc.
  ZynDbArc(const ZynGePoint3d& center, const ZynGeVector3d& normal, double radius, double startAngle, double endAngle);

  ZynGePoint3d center() const;
  Plenk::ErrorStatus setCenter(const ZynGePoint3d& center);
  double radius() const;
  Plenk::ErrorStatus setRadius(double radius);
  ZynGeVector3d normal() const;

  /// The angles read back in [0, 2π). They are taken from the end points, so give a new arc its radius first.
  double startAngle() const;
  Plenk::ErrorStatus setStartAngle(double angle);
  double endAngle() const;
  Plenk::ErrorStatus setEndAngle(double angle);

  int isClosed() const override { return 0; }
  int isPeriodic() const override { return 0; }
  virtual int isPlanar() const { return 1; }

  using ZynDbCurve::extend;
  /// Becomes the arc that runs through both of its ends and on to the point, which need not lie on its circle.
  /// `kInvalidInput` for a point in line with the ends.
  Plenk::ErrorStatus extend(int atStart, const ZynGePoint3d& point) override;
};
