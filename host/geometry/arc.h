#pragma once

#include <optional>
#include <vector>

#include "host/geometry/angles.h"
#include "host/geometry/curve.h"

namespace zynhost::geo {

/// A circular arc, running either way round; a circle is the arc of a whole turn. The parameter is proportional to
/// the angle. An arc's grips are its start, middle, end and centre; a circle's are its centre and its four quadrants.
class Arc final : public Curve {
 public:
  static constexpr Kind kKind = Kind::kArc;

  /// A positive sweep runs counter-clockwise.
  Arc(Vec2 center, double radius, double startAngle, double sweep) : Arc(center, radius, {startAngle, sweep}) {}
  Arc(Vec2 center, double radius, AngleRange angles);

  /// Counter-clockwise from angle 0.
  static Arc circle(Vec2 center, double radius) { return {center, radius, 0, kTwoPi}; }
  /// None when the three points lie on one line.
  static std::optional<Arc> through(Vec2 start, Vec2 passed, Vec2 end);
  /// The bulge is the tangent of a quarter of the sweep. None when the arc cannot be told from its chord.
  static std::optional<Arc> bulging(Vec2 start, Vec2 end, double bulge);

  Vec2 center() const { return center_; }
  double radius() const { return radius_; }
  AngleRange angles() const { return angles_; }
  double startAngle() const { return angles_.start; }
  double sweep() const { return angles_.sweep; }
  /// The map that takes the unit circle to this arc's circle.
  Affine frame() const { return {{radius_, 0}, {0, radius_}, center_}; }
  /// Whether a ray from the centre in this direction hits the arc.
  bool spans(Vec2 outward) const;

  Kind kind() const override { return kKind; }
  Vec2 point(double t) const override { return center_ + spoke(t); }
  Vec2 derivative(double t) const override { return leftOf(spoke(t)) * sweep(); }
  Vec2 secondDerivative(double t) const override { return spoke(t) * -(sweep() * sweep()); }
  bool closed() const override { return angles_.full(); }
  double lengthTo(double t) const override { return t * radius_ * std::abs(sweep()); }
  double paramAtLength(double length) const override { return fraction(length, lengthTo(1)); }
  Box bounds() const override;
  std::vector<Vec2> grips() const override;
  std::vector<Vec2> flattened(double tolerance) const override;
  CurvePtr reversed() const override { return part(1, 0); }
  CurvePtr offset(double distance) const override;
  CurvePtr extended(double length) const override;
  CurvePtr transformed(const Affine& map) const override;

 private:
  double closestParam(Vec2 target) const override;
  CurvePtr part(double from, double to) const override { return shared(Arc(center_, radius_, angles_.part(from, to))); }
  Vec2 spoke(double t) const { return (t == 0 ? toStart_ : t == 1 ? toEnd_ : direction(angles_.at(t))) * radius_; }

  Vec2 center_;
  double radius_;
  AngleRange angles_;
  /// Unit vectors from the centre, kept because most questions need no other trigonometry.
  Vec2 toStart_;
  Vec2 toEnd_;
};

}  // namespace zynhost::geo
