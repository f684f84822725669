#pragma once

#include <vector>

#include "host/geometry/curve.h"

namespace zynhost::geo {

/// The straight line between two points. Its grips are its start, its middle and its end.
class Segment final : public Curve {
 public:
  static constexpr Kind kKind = Kind::kSegment;

  Segment(Vec2 start, Vec2 end) : start_(start), end_(end) {}

  /// The parameter of the foot of the perpendicular, which may lie beyond an end.
  double project(Vec2 target) const;

  Kind kind() const override { return kKind; }
  Vec2 point(double t) const override { return lerp(start_, end_, t); }
  Vec2 derivative(double) const override { return end_ - start_; }
  Vec2 secondDerivative(double) const override { return {}; }
  double lengthTo(double t) const override { return t * distance(start_, end_); }
  double paramAtLength(double length) const override { return fraction(length, lengthTo(1)); }
  Box bounds() const override;
  std::vector<Vec2> grips() const override { return {start_, point(0.5), end_}; }
  std::vector<Vec2> flattened(double) const override { return {start_, end_}; }
  CurvePtr reversed() const override { return shared(Segment(end_, start_)); }
  CurvePtr offset(double distance) const override;
  CurvePtr extended(double length) const override;
  CurvePtr transformed(const Affine& map) const override { return shared(Segment(map.point(start_), map.point(end_))); }

 private:
  double closestParam(Vec2 target) const override;
  CurvePtr part(double from, double to) const override { return shared(Segment(point(from), point(to))); }

  Vec2 start_;
  Vec2 end_;
};

}  // namespace zynhost::geo
