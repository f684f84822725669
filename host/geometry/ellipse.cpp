/*
 * Answers questions about an ellipse by way of the unit circle: `angles_` turns a parameter into
 * an angle, and `frame_` carries the circle's point at that angle into the plane. Lengths are
 * differences of an elliptic integral, which `paramAtLength` inverts by searching for a root.
 * Nearest points and offsets go through Bézier pieces instead. The frame is never mirrored, so a
 * mirroring map has to reverse the sweep.
 */
#include "host/geometry/ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "host/geometry/bezier.h"
#include "host/geometry/roots.h"
#include "host/geometry/spline.h"

namespace zynhost::geo {
namespace {

/// The integral of sqrt(cos² + ratio² sin²) from 0 to an angle, for a ratio up to 1, by the arithmetic-geometric mean.
double ellipticIntegral(double angle, double ratio) {
  // A flatter ellipse differs from this one by less than rounding, and the mean of 1 and 0 would never settle.
  constexpr double kFlattest = 1e-9;
  constexpr double kSettled = 1e-15;
  double arithmetic = 1;
  double geometric = std::max(ratio, kFlattest);
  double doubling = 1;
  double share = (1 + geometric * geometric) / 2;
  double ripple = 0;
  while (arithmetic - geometric > kSettled * arithmetic) {
    const double gap = (arithmetic - geometric) / 2;
    const auto [cosine, sine] = direction(angle);
    // The divisor stays positive, so the correction stays within a quarter turn and the angle
    // grows without jumps, also over many turns.
    angle = 2 * angle - std::atan2(2 * gap * sine * cosine, arithmetic * cosine * cosine + geometric * sine * sine);
    share -= doubling * gap * gap;
    ripple += gap * std::sin(angle);
    geometric = std::sqrt(arithmetic * geometric);
    arithmetic -= gap;
    doubling *= 2;
  }
  // For a circle the loop never runs: `share` is 1, `ripple` is 0, and the result is the angle
  // itself.
  return share * angle / (doubling * arithmetic) + ripple;
}

}  // namespace

Ellipse Ellipse::imageOfUnitArc(const Affine& map, AngleRange angles) {
  const Vec2 u = map.xAxis;
  const Vec2 v = map.yAxis;
  // The squared length of `u cos a + v sin a` varies with twice the angle, hence the halving. With
  // u = (1, 0) and v = (0, 2) this is atan2(0, -3) / 2, a quarter turn, and the major axis becomes
  // (0, 2).
  const double longestAt = std::atan2(2 * dot(u, v), dot(u, u) - dot(v, v)) / 2;
  const double sense = map.mirrors() ? -1 : 1;
  return {map.origin,
          map.vector(direction(longestAt)),
          norm(map.vector(leftOf(direction(longestAt)))),
          {normalizedAngle(sense * (angles.start - longestAt)), sense * angles.sweep}};
}

Vec2 Ellipse::derivative(double t) const { return frame_.vector(leftOf(direction(angles_.at(t)))) * angles_.sweep; }

Vec2 Ellipse::secondDerivative(double t) const {
  return frame_.vector(direction(angles_.at(t))) * -(angles_.sweep * angles_.sweep);
}

double Ellipse::wayTo(double angle) const {
  const double a = majorRadius();
  const double b = minorRadius();
  // The integral starts where the curve runs fastest, at the end of the shorter axis. That is
  // angle 0 in one case and a quarter turn in the other, so only differences between two results
  // mean anything.
  return a < b ? b * ellipticIntegral(angle, a / b) : a * ellipticIntegral(angle - kPi / 2, fraction(b, a));
}

// A clockwise sweep makes the difference negative, but a length takes its sign from `t` alone.
double Ellipse::lengthTo(double t) const { return std::copysign(wayTo(angles_.at(t)) - wayTo(angles_.start), t); }

double Ellipse::paramAtLength(double length) const {
  // Every half turn is equally long, which brackets the answer.
  const double halfTurn = fraction(kPi, std::abs(angles_.sweep));
  const double halfLength = lengthTo(halfTurn);
  // Rounding down also serves negative lengths: a little before the start gives -1, and the
  // bracket runs from -1 to 0 half turns.
  const double halves = std::floor(fraction(length, halfLength));
  const auto excess = [&](double t) { return Sample{lengthTo(t) - length, norm(derivative(t))}; };
  return rootBetween(excess, halves * halfTurn, (halves + 1) * halfTurn, halves * halfLength - length,
                     (halves + 1) * halfLength - length);
}

double Ellipse::closestParam(Vec2 target) const {
  const std::vector<Bezier> pieces = Bezier::conic({frame_.xAxis, frame_.yAxis, {}}, angles_);
  std::size_t nearest = 0;
  Closest best{.distance = Box::kFar};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Closest found = pieces[i].closest(target - center());
    // Written as a negation so that a distance that is not a number is passed over too; of equal
    // distances the first stays.
    if (!(found.distance < best.distance)) continue;
    best = found;
    nearest = i;
  }
  // A piece's parameter is proportional to the tangent of half the angle from its middle.
  const double quarterSweep = angles_.sweep / pieces.size() / 4;
  // In a piece of 90 degrees, parameter 0.75 gives atan(0.5 * tan 22.5°) = 11.7°, which is 0.52 of
  // the way from the middle to the end, so 0.76 of the piece.
  const double fromMiddle = fraction(std::atan((2 * best.param - 1) * std::tan(quarterSweep)), quarterSweep);
  return std::clamp((nearest + (1 + fromMiddle) / 2) / pieces.size(), 0.0, 1.0);
}

Box Ellipse::bounds() const {
  Box box;
  box.add(start());
  box.add(end());
  // The x of a point is the dot product of its direction on the circle with this vector, so it is
  // greatest along the vector and least against it.
  const Vec2 rightmost = unit({frame_.xAxis.x, frame_.yAxis.x});
  const Vec2 topmost = unit({frame_.xAxis.y, frame_.yAxis.y});
  for (const Vec2 extreme : {rightmost, topmost, -rightmost, -topmost}) {
    if (extreme != Vec2{} && angles_.contains(angleOf(extreme))) box.add(frame_.point(extreme));
  }
  return box;
}

std::vector<Vec2> Ellipse::grips() const {
  if (!closed()) return {start(), point(0.5), end(), center()};
  return {center(), frame_.point({1, 0}), frame_.point({0, 1}), frame_.point({-1, 0}), frame_.point({0, -1})};
}

std::vector<Vec2> Ellipse::flattened(double tolerance) const {
  // No second derivative is longer than this, since the frame stretches a unit vector by the
  // larger radius at most.
  const double bend = std::max(majorRadius(), minorRadius()) * angles_.sweep * angles_.sweep;
  return evenChords(bend, tolerance, angles_.quarters());
}

CurvePtr Ellipse::offset(double distance) const {
  const double inward = angles_.sweep > 0 ? distance : -distance;
  // With radii 5 and 3, a full counter-clockwise ellipse has no offset at distance 3, but has one
  // at 2 and at -3.
  if (closed() && inward > std::min(majorRadius(), minorRadius()) - kEqualPoint) return nullptr;
  const std::optional<Spline> spline = Spline::joining(Bezier::conic(frame_, angles_));
  return spline ? spline->offset(distance) : nullptr;
}

CurvePtr Ellipse::extended(double length) const {
  return over(angles_.grown(paramAtLength(-length), paramAtLengthFrom(1, length)));
}

CurvePtr Ellipse::transformed(const Affine& map) const {
  // Other maps can bend the axes out of square, so new ones are sought, and the angles are counted
  // from them.
  if (!map.isSimilarity()) return shared(imageOfUnitArc(map * frame_, angles_));
  // The axes keep their roles, also where they are equally long.
  const AngleRange angles = map.mirrors() ? AngleRange{normalizedAngle(-angles_.start), -angles_.sweep} : angles_;
  return shared(Ellipse(map.point(center()), map.vector(majorAxis()), minorRadius() * map.scale(), angles));
}

}  // namespace zynhost::geo
