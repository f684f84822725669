#pragma once

#include <cmath>

#include "host/geometry/vec.h"

namespace zynhost::geo {

/// A map of the plane, given by where it takes the two unit vectors and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine translation(Vec2 offset) { return {.origin = offset}; }
  static Affine rotation(double angle) { return {direction(angle), leftOf(direction(angle))}; }
  static Affine scaling(double x, double y) { return {{x, 0}, {0, y}}; }

  Vec2 point(Vec2 p) const { return origin + vector(p); }
  Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  double determinant() const { return cross(xAxis, yAxis); }
  bool mirrors() const { return determinant() < 0; }
  /// Whether shapes keep their form: the map only moves, turns, mirrors and scales evenly, by a factor other than 0.
  bool isSimilarity() const {
    constexpr double kUnevenness = 1e-9;
    return scale() > 0 && distance(leftOf(xAxis), mirrors() ? -yAxis : yAxis) <= kUnevenness * scale();
  }
  /// The factor on lengths; of an uneven map, the mean that areas give.
  double scale() const { return std::sqrt(std::abs(determinant())); }
  /// Not finite when the map flattens the plane.
  Affine inverse() const {
    const Affine back{Vec2{yAxis.y, -xAxis.y} / determinant(), Vec2{-yAxis.x, xAxis.x} / determinant()};
    return back * translation(-origin);
  }

  /// `second * first` applies `first`, then `second`.
  friend Affine operator*(const Affine& second, const Affine& first) {
    return {second.vector(first.xAxis), second.vector(first.yAxis), second.point(first.origin)};
  }
};

}  // namespace zynhost::geo
