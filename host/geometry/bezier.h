#pragma once

#include <array>
#include <vector>

#include "host/geometry/angles.h"
#include "host/geometry/curve.h"
#include "host/geometry/roots.h"

namespace zynhost::geo {

/// A point that pulls a curve towards it, the harder the greater its weight.
struct ControlPoint {
  Vec2 point;
  double weight = 1;

  /// The form in which control points mix linearly. A nearby origin keeps the digits that a distant one would take.
  Vec3 homogeneous(Vec2 origin) const { return lifted((point - origin) * weight, weight); }
  static ControlPoint fromHomogeneous(Vec3 mixed, Vec2 origin) { return {origin + mixed.xy() / mixed.z, mixed.z}; }
};

/// A point of a curve with the derivatives there.
struct Jet {
  Vec2 point;
  Vec2 first;
  Vec2 second;
};

/// A rational cubic with positive weights, on the parameter range [0, 1]. Splines consist of these, and ellipses and
/// arcs can be written in them exactly, so whatever has no closed form is solved once, for this shape.
struct Bezier {
  std::array<ControlPoint, 4> controls;

  /// The cubic with these ends and these derivatives at them.
  static Bezier hermite(Vec2 start, Vec2 startDerivative, Vec2 end, Vec2 endDerivative);
  /// The image of an arc of the unit circle, in `angles.quarters()` pieces of equal sweep.
  static std::vector<Bezier> conic(const Affine& fromUnitCircle, AngleRange angles);

  Vec2 start() const { return controls.front().point; }
  Vec2 end() const { return controls.back().point; }
  Jet at(double u) const;
  /// The unit tangent, also at an end where the derivative vanishes.
  Vec2 tangent(double u) const;
  /// By one quadrature, so exact only where the speed changes gently between the two parameters.
  double lengthBetween(double from, double to) const;
  /// The length of the control polygon, which the curve's never exceeds.
  double size() const;
  /// The bounds of the control points: wider than `bounds`, and much cheaper.
  Box hull() const;
  Box bounds() const;
  Closest closest(Vec2 target) const;
  /// How far the curve lies beyond `origin` along a unit vector, times the weight at each parameter.
  Polynomial<4> heightAlong(Vec2 axis, Vec2 origin) const;
  /// Appends the ends of chords that stay within `tolerance`, without the start.
  void flatten(double tolerance, std::vector<Vec2>& points) const;

  Bezier part(double from, double to) const;
  Bezier moved(Vec2 shift) const;
};

}  // namespace zynhost::geo
