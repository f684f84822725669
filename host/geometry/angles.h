#pragma once

#include "host/geometry/vec.h"

namespace zynhost::geo {

/// The same direction as an angle in [0, 2π).
double normalizedAngle(double angle);
/// The angle of a vector, counter-clockwise from the x axis, in [0, 2π).
double angleOf(Vec2 vector);
/// The shorter turn from one vector to another, counter-clockwise when positive.
double turnBetween(Vec2 from, Vec2 to);

/// The angles that a round curve passes as its parameter runs from 0 to 1.
struct AngleRange {
  double start = 0;
  /// Counter-clockwise when positive, and at most a whole turn.
  double sweep = kTwoPi;

  /// A whole turn when the two angles name one direction.
  static AngleRange counterClockwise(double from, double to);

  double at(double t) const { return start + sweep * t; }
  bool full() const;
  bool contains(double angle) const;
  /// The parameter at an angle, or that of the nearer end for an angle outside the range.
  double nearestParam(double angle) const;
  /// Into how many equal steps of at most a quarter turn the range divides.
  int quarters() const;
  AngleRange part(double from, double to) const { return {at(from), sweep * (to - from)}; }
  /// The same angles, passed in reverse if need be.
  AngleRange runningCounterClockwise() const { return sweep < 0 ? part(1, 0) : *this; }
  /// As `part`, for parameters beyond the ends; a whole turn from the same start once the ends meet.
  AngleRange grown(double from, double to) const;
};

}  // namespace zynhost::geo
