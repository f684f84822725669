#pragma once

#include <vector>

#include "host/geometry/angles.h"
#include "host/geometry/curve.h"

namespace zynhost::geo {

/// An ellipse or an arc of one. The point at angle a is `center + majorAxis * cos a + minorAxis * sin a`, and the
/// parameter is proportional to that angle. Its grips are its centre and the ends of its axes, or for an arc its
/// start, middle, end and centre. Its offset is a `Spline`.
class Ellipse final : public Curve {
 public:
  static constexpr Kind kKind = Kind::kEllipse;

  /// The minor axis points to the left of the major axis, and may be the longer of the two.
  Ellipse(Vec2 center, Vec2 majorAxis, double minorRadius, AngleRange angles = {})
      : frame_{majorAxis, leftOf(unit(majorAxis)) * std::abs(minorRadius), center}, angles_(angles) {}

  /// What a map makes of an arc of the unit circle; the major axis is the longer one.
  static Ellipse imageOfUnitArc(const Affine& map, AngleRange angles);

  Vec2 center() const { return frame_.origin; }
  Vec2 majorAxis() const { return frame_.xAxis; }
  double majorRadius() const { return norm(frame_.xAxis); }
  double minorRadius() const { return norm(frame_.yAxis); }
  AngleRange angles() const { return angles_; }
  /// The map that takes the unit circle to this ellipse.
  const Affine& frame() const { return frame_; }

  Kind kind() const override { return kKind; }
  Vec2 point(double t) const override { return frame_.point(direction(angles_.at(t))); }
  Vec2 derivative(double t) const override;
  Vec2 secondDerivative(double t) const override;
  bool closed() const override { return angles_.full(); }
  double lengthTo(double t) const override;
  double paramAtLength(double length) const override;
  Box bounds() const override;
  std::vector<Vec2> grips() const override;
  std::vector<Vec2> flattened(double tolerance) const override;
  CurvePtr reversed() const override { return part(1, 0); }
  CurvePtr offset(double distance) const override;
  CurvePtr extended(double length) const override;
  CurvePtr transformed(const Affine& map) const override;

 private:
  double closestParam(Vec2 target) const override;
  CurvePtr part(double from, double to) const override { return over(angles_.part(from, to)); }
  CurvePtr over(AngleRange angles) const { return shared(Ellipse(center(), majorAxis(), minorRadius(), angles)); }
  /// The way round the ellipse from a fixed place to an angle; it rises without bound.
  double wayTo(double angle) const;

  Affine frame_;
  AngleRange angles_;
};

}  // namespace zynhost::geo
