#pragma once

#include <array>

#include <platform/geometry/point3d.h>

/// An affine transformation; the default is the identity. It acts on columns, so `a * b` applies `b` first and the
/// translation stands in the last column.
class ZYN_API ZynGeMatrix3d {
 public:
  static constexpr int kOrder = 4;
  using Elements = std::array<double, 16>;

  static ZynGeMatrix3d translation(const ZynGeVector3d& displacement);
  /// Counter-clockwise in the drawing plane, in radians.
  static ZynGeMatrix3d rotation(double angle, const ZynGePoint3d& center = {});
  static ZynGeMatrix3d scaling(double factor, const ZynGePoint3d& center = {});

  constexpr double operator()(int row, int column) const { return elements_[row * kOrder + column]; }
  constexpr double& operator()(int row, int column) { return elements_[row * kOrder + column]; }
  /// Row after row.
  constexpr const Elements& elements() const { return elements_; }

  ZynGeMatrix3d operator*(const ZynGeMatrix3d& first) const;
  ZynGeMatrix3d& operator*=(const ZynGeMatrix3d& first) { return *this = *this * first; }
  ZynGePoint3d operator*(const ZynGePoint3d& point) const;
  ZynGeVector3d operator*(const ZynGeVector3d& vector) const;
  bool operator==(const ZynGeMatrix3d&) const = default;

  /// Whether it turns the drawing plane over.
  bool isMirror() const;
  /// By how much lengths in the drawing plane grow; the geometric mean where the axes differ.
  double getScale() const;

 private:
  Elements elements_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

/// A view's transformation, in the form that object snapping takes it.
class ZynGeFastTransform {
 public:
  ZynGeMatrix3d matrix;
};
