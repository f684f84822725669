#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <platform/runtime/spare_memory.h>

#include "host/geometry/affine.h"
#include "host/geometry/box.h"
#include "host/geometry/vec.h"

namespace zynhost::geo {

class Curve;
using CurvePtr = std::shared_ptr<const Curve>;

/// The place on a curve that is nearest to some point.
struct Closest {
  double param = 0;
  Vec2 point;
  double distance = 0;
};

/// A curve in the plane. It never changes, so it can be shared freely; every edit makes a new one.
///
/// The parameter runs from 0 at the start to 1 at the end (only a `Ray` goes further), and derivatives are taken by
/// it. Beyond that range a curve goes on as its formula does. No operation throws, hangs or crashes on a degenerate
/// curve or on a number that is not finite, though its answer may then mean nothing.
class Curve {
 public:
  enum class Kind { kSegment, kRay, kArc, kEllipse, kSpline, kPolyline };

  virtual ~Curve() = default;

  virtual Kind kind() const = 0;
  /// This curve as one of the final classes, or null when it is of another.
  template <class Shape>
  const Shape* as() const {
    return kind() == Shape::kKind ? static_cast<const Shape*>(this) : nullptr;
  }

  virtual Vec2 point(double t) const = 0;
  virtual Vec2 derivative(double t) const = 0;
  virtual Vec2 secondDerivative(double t) const = 0;
  Vec2 start() const { return point(0); }
  Vec2 end() const { return point(1); }
  virtual bool closed() const { return false; }

  virtual double length() const { return lengthTo(1); }
  /// The way along the curve from its start; negative before the start.
  virtual double lengthTo(double t) const = 0;
  /// The inverse of `lengthTo`.
  virtual double paramAtLength(double length) const = 0;
  /// Negative when `to` comes before `from`.
  double lengthBetween(double from, double to) const { return lengthTo(to) - lengthTo(from); }
  double paramAtLengthFrom(double from, double length) const { return paramAtLength(lengthTo(from) + length); }

  /// Never lies beyond an end. Where the curve's end meets its start, the parameter is 0.
  Closest closest(Vec2 target) const;
  bool contains(Vec2 target) const { return closest(target).distance <= equalPointAt(target); }

  /// The smallest upright rectangle around the curve.
  virtual Box bounds() const = 0;
  /// The points by which a user takes hold of the curve.
  virtual std::vector<Vec2> grips() const = 0;
  /// Points on the curve from its start to its end, both included, whose chords stay within `tolerance` of it.
  virtual std::vector<Vec2> flattened(double tolerance) const = 0;

  /// The part between two parameters; null unless `from < to`.
  CurvePtr between(double from, double to) const { return from < to ? part(from, to) : nullptr; }
  /// The parts before and after a parameter; one that would have no length is null.
  virtual std::pair<CurvePtr, CurvePtr> split(double t) const;
  virtual CurvePtr reversed() const = 0;
  /// The parallel curve, to the left of the direction of travel for a positive distance; null where there is none.
  virtual CurvePtr offset(double distance) const = 0;
  /// Longer by `length` at each end. A round curve stops growing when it closes; a closed curve, a ray and a spline
  /// stay as they are.
  virtual CurvePtr extended(double length) const = 0;
  /// The image under any map, in the same direction of travel. Unless the map is a similarity, an arc becomes an
  /// `Ellipse` and a polyline with arcs a `Spline`.
  virtual CurvePtr transformed(const Affine& map) const = 0;

 protected:
  Curve() = default;
  Curve(const Curve&) = default;
  Curve& operator=(const Curve&) = default;

  /// `flattened` by equal steps of the parameter, for a curve whose second derivative is never longer than `bend`.
  std::vector<Vec2> evenChords(double bend, double tolerance, int leastCount) const;

 private:
  virtual double closestParam(Vec2 target) const = 0;
  virtual CurvePtr part(double from, double to) const = 0;
};

/// Moves a curve value to where it can be shared. Most shapes serve one question and go.
template <class Shape>
std::shared_ptr<const Shape> shared(Shape shape) {
  return std::allocate_shared<const Shape>(zyn::SpareAllocator<Shape>(), std::move(shape));
}

}  // namespace zynhost::geo
