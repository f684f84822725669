#pragma once

#include <vector>

#include "host/geometry/curve.h"

namespace zynhost::geo {

/// A straight line without end: from a base point onwards, or both ways, as a construction line.
///
/// The parameter is the signed distance from the base point, and the length is infinite. Whatever has to be finite
/// (`end`, `bounds`, `grips`, `flattened`) describes the first unit; `between` gives any other stretch as a `Segment`.
class Ray final : public Curve {
 public:
  static constexpr Kind kKind = Kind::kRay;
  enum class Reach { kForward, kBothWays };

  /// The direction may have any length.
  Ray(Vec2 base, Vec2 direction, Reach reach = Reach::kForward)
      : base_(base), direction_(unit(direction)), reach_(reach) {}

  /// 0, or minus infinity for a construction line.
  double firstParam() const { return reach_ == Reach::kForward ? 0 : -Box::kFar; }

  Kind kind() const override { return kKind; }
  Vec2 point(double t) const override { return base_ + direction_ * t; }
  Vec2 derivative(double) const override { return direction_; }
  Vec2 secondDerivative(double) const override { return {}; }
  double length() const override { return Box::kFar; }
  double lengthTo(double t) const override { return t; }
  double paramAtLength(double length) const override { return length; }
  Box bounds() const override;
  std::vector<Vec2> grips() const override { return {start(), end()}; }
  std::vector<Vec2> flattened(double) const override { return grips(); }
  /// A construction line falls into two rays that point away from each other.
  std::pair<CurvePtr, CurvePtr> split(double t) const override;
  /// Points the other way from the same base.
  CurvePtr reversed() const override { return shared(Ray(base_, -direction_, reach_)); }
  CurvePtr offset(double distance) const override;
  CurvePtr extended(double) const override { return shared(*this); }
  CurvePtr transformed(const Affine& map) const override;

 private:
  double closestParam(Vec2 target) const override;
  CurvePtr part(double from, double to) const override;

  Vec2 base_;
  Vec2 direction_;
  Reach reach_;
};

}  // namespace zynhost::geo
